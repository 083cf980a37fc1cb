// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of Tapvale: the window, its boxes and its menu in the document, its keys,
// its timers and its clock. The game itself runs in the engine (tapvale.js, tapvale.wasm),
// which builds the window from its templates through the calls of `page` below.
"use strict";

// The skin's sizes, the timer limits, the window menus and the caption bar's names come before
// this in the built page, as constants of their C++ names (tools/shared-facts).
const APPLICATION_NAME = "Tapvale";
const ICON_SIZE = 32;
// Commands of the window, as its buttons and the dialog keys give them.
const IDOK = 1;
const IDCANCEL = 2;

// A window menu of the page. Moving and minimising belong to the browser's window, not to the
// page's, and so does Alt+F4, which closes the browser's window: 关闭 shows no shortcut.
function pageMenu(entries) {
    return entries.map((entry) => entry && (entry[0] === "SC_CLOSE"
        ? {text: entry[1].split("\t")[0], command: "close"}
        : {text: entry[1], enabled: false}));
}
const WINDOW_MENU = pageMenu(WINDOW_MENU_ENTRIES);
const BOX_MENU = pageMenu(BOX_MENU_ENTRIES);
// Room around the window, in window pixels, while it fits the viewport at full size.
const DESK_MARGIN = 24;
// The summary's double frame: its outer and inner strokes this many pixels into a cell, as
// the face draws them on an ordinary screen.
const FRAME_OUTER_STROKE = 5;
const FRAME_INNER_STROKE = 7;

let engine = null;     // the compiled engine, once loaded
let windowView = null; // the open window, or null once it has closed
let aboutTemplate = null;
let aboutEntryText = "";
const boxes = [];      // open boxes, the top one last
let menu = null;       // the open menu
let reportOpen = false; // the engine waits in the summary box: nothing may call it
// A Latin layout that types letters on other keys than a US keyboard (AZERTY, Dvorak): its
// punctuation on a letter key is no letter. Learnt from the keys the player types.
let latinLayoutMoved = false;
let dense = false;     // more than one device pixel per window pixel: the @2x artwork
let fitScale = 1;      // the window's size on the page against its own

function now() {
    return new Date();
}

function element(tag, className, parent) {
    const made = document.createElement(tag);
    if (className) {
        made.className = className;
    }
    if (parent) {
        parent.appendChild(made);
    }
    return made;
}

function place(target, x, y, width, height) {
    Object.assign(target.style, {left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`});
}

// An image of res/, at one or two device pixels per pixel as the window now stands.
function artworkFile(name, twice = dense) {
    return `art/${name}${twice ? "@2x" : ""}.png`;
}

function showArtwork(img, name) {
    img.dataset.art = name;
    img.src = artworkFile(name);
}

// Out of sight but read by screen readers.
function unseen(target) {
    Object.assign(target.style, {position: "absolute", width: "1px", height: "1px", overflow: "hidden",
                                 clipPath: "inset(50%)", whiteSpace: "nowrap"});
    return target;
}

let lastId = 0;
function idOf(target) {
    if (!target.id) {
        target.id = `tapvale-${++lastId}`;
    }
    return target.id;
}

function image(name, className, parent) {
    const img = element("img", className, parent);
    Object.assign(img, {alt: "", draggable: false});
    showArtwork(img, name);
    return img;
}

// The images of the window's first view, and the others: a run's letters and the About box's
// icon. Each is loaded and decoded before it is needed, the others right after the window's
// first paint, so that a letter that appears is on the screen at once and a run goes on
// without the network.
const FIRST_VIEW_ART = ["background", "button_start", "button_stop", "button_exit", "tapvale-16"];
const LATER_ART = ["tapvale-32", ...Array.from({length: 26}, (_, i) => `letter_${String.fromCharCode(0x61 + i)}`)];
const loadedArt = new Map(); // file -> the promise of its decoded image, which keeps it
let laterArtWanted = false;  // the window has been painted: each density's other images too

function loadArtwork(names, twice) {
    return Promise.all(names.map((name) => {
        const file = artworkFile(name, twice);
        if (!loadedArt.has(file)) {
            const img = new Image();
            img.src = file;
            loadedArt.set(file, img.decode().catch(() => {}).then(() => img));
        }
        return loadedArt.get(file);
    }));
}

// "关于 Tapvale(&A)..." shows as 关于 Tapvale(A)... with the A underlined.
function withAccessKey(target, text) {
    const at = text.indexOf("&");
    if (at < 0) {
        target.textContent = text;
        return "";
    }
    target.append(text.slice(0, at));
    element("u", null, target).textContent = text[at + 1];
    target.append(text.slice(at + 2));
    return text[at + 1].toLowerCase();
}

function call(name, ...args) {
    if (!engine || reportOpen) {
        return undefined;
    }
    return engine.ccall(name, "number", args.map(() => "number"), args, {async: name === "tapvale_timer"});
}

// --- Frames: the skin's border and caption bar around the window and each box ---

function frame(caption, clientWidth, clientHeight, className, menuEntries, onClose) {
    const outer = element("div", `frame ${className}`);
    outer.setAttribute("role", "dialog");
    outer.setAttribute("aria-label", caption);
    outer.style.width = `${clientWidth + 2 * FRAME_BORDER}px`;
    outer.style.height = `${clientHeight + 2 * FRAME_BORDER + CAPTION_HEIGHT}px`;
    const bar = element("div", "caption", outer);
    if (className === "window" || className === "about") {
        const icon = image("tapvale-16", "caption-icon", bar);
        icon.setAttribute("aria-label", CAPTION_ICON_NAME);
        icon.addEventListener("mousedown", (event) => {
            event.preventDefault();
            if (event.detail >= 2) {
                closeMenu();
                onClose();
            } else {
                openMenu(menuEntries(), icon.getBoundingClientRect(), onClose);
            }
        });
    }
    element("span", "caption-text", bar).textContent = caption;
    const close = element("button", "caption-close", bar);
    Object.assign(close, {tabIndex: -1, title: CLOSE_BOX_NAME});
    close.setAttribute("aria-label", CLOSE_BOX_NAME);
    close.addEventListener("click", onClose);
    bar.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        openMenu(menuEntries(), {left: event.clientX, bottom: event.clientY}, onClose);
    });
    const client = element("div", "client", outer);
    place(client, FRAME_BORDER, FRAME_BORDER + CAPTION_HEIGHT, clientWidth, clientHeight);
    return {outer, client};
}

// --- The main window ---

const page = {
    now,

    openWindow(caption, width, height) {
        document.getElementById("closed").hidden = true;
        const desk = document.getElementById("desk");
        const view = frame(caption, width, height, "window", windowMenu, () => command(IDCANCEL));
        view.fields = new Map();
        view.buttons = new Map();
        view.tiles = [];
        view.newLanes = new Set();
        // A screen reader takes the window's controls for widgets that get the keys (its focus
        // mode) whichever gets the focus first and whenever the page has loaded.
        view.client.setAttribute("role", "toolbar");
        view.announcer = unseen(element("div", null, view.client));
        view.announcer.setAttribute("aria-live", "polite");
        view.timers = new Map();
        // A click beside the controls leaves the focus where it was, as in the desktop window.
        view.outer.addEventListener("mousedown", (event) => {
            if (!event.target.closest("button, input")) {
                event.preventDefault();
            }
        });
        // The window, its boxes and its menus stand on one stage, scaled as a whole.
        view.stage = element("div", "stage");
        view.stage.appendChild(view.outer);
        desk.replaceChildren(view.stage);
        windowView = view;
        fitWindow();
    },

    defineAbout(caption, width, height) {
        aboutTemplate = {caption, width, height, items: []};
    },

    addItem(dialog, kind, id, text, x, y, width, height) {
        if (dialog === "about") {
            aboutTemplate.items.push({kind, id, text, x, y, width, height});
            return;
        }
        const view = windowView;
        let item;
        if (kind === "ImageButton") {
            item = element("button", "image-button", view.client);
            item.setAttribute("aria-label", text);
            item.addEventListener("click", () => command(id));
            view.buttons.set(id, item);
        } else if (kind === "Edit") {
            item = element("input", "field", view.client);
            Object.assign(item, {type: "text", spellcheck: false, autocomplete: "off"});
            view.fields.set(id, item);
        } else {
            item = element("span", kind === "WrappingLabel" ? "label wrapping" : "label", view.client);
            item.textContent = text;
            // A label on a field's line, right after it, gives the unit of its figure.
            const field = view.lastItem;
            if (field && field.kind === "Edit" && y >= field.y && y < field.y + field.height) {
                field.item.setAttribute("aria-describedby", idOf(item));
            }
        }
        place(item, x, y, width, height);
        view.lastItem = {kind, item, y, height};
    },

    nameField(id, name) {
        windowView.fields.get(id).setAttribute("aria-label", name);
    },

    setAboutEntry(text) {
        aboutEntryText = text;
    },

    setButtonImage(id, name) {
        const button = windowView.buttons.get(id);
        button.replaceChildren();
        image(name, "button-image", button);
    },

    closeWindow() {
        for (const timer of windowView.timers.values()) {
            clearInterval(timer);
        }
        closeMenu();
        windowView.outer.remove();
        windowView = null;
        document.getElementById("closed").hidden = false;
        document.getElementById("reopen").focus();
    },

    createTile(lane, x, y, width, height) {
        const tile = element("img", "tile", windowView.client);
        Object.assign(tile, {alt: "", draggable: false, hidden: true});
        windowView.tiles[lane] = tile;
        page.moveTile(lane, x, y, width, height);
    },

    setTileImage(lane, name, letter) {
        const tile = windowView.tiles[lane];
        showArtwork(tile, name);
        tile.alt = letter;
        if (!tile.hidden) {
            announceLane(lane);
        }
    },

    tileRect(lane) {
        return windowView.tiles[lane].rect;
    },

    moveTile(lane, x, y, width, height) {
        const tile = windowView.tiles[lane];
        tile.rect = [x, y, width, height];
        place(tile, x, y, width, height);
    },

    showTile(lane, shown) {
        const tile = windowView.tiles[lane];
        if (shown && tile.hidden) {
            announceLane(lane);
        }
        tile.hidden = !shown;
    },

    fieldText(id) {
        const field = windowView.fields.get(id);
        return field ? field.value : "";
    },

    setFieldText(id, text) {
        const field = windowView.fields.get(id);
        if (field) {
            field.value = text;
        }
    },

    // Arming an armed timer starts its period afresh.
    setTimer(id, periodMs) {
        page.killTimer(id);
        const period = Math.min(Math.max(periodMs, MIN_TIMER_MS), MAX_TIMER_MS);
        windowView.timers.set(id, setInterval(() => call("tapvale_timer", id), period));
    },

    killTimer(id) {
        if (windowView && windowView.timers.has(id)) {
            clearInterval(windowView.timers.get(id));
            windowView.timers.delete(id);
        }
    },

    showReport(text) {
        reportOpen = true;
        return new Promise((resolve) => {
            openBox(APPLICATION_NAME, "report", (client) => {
                const lines = element("pre", "report-text", client);
                reportLines(lines, text.replaceAll("\r\n", "\n"));
                // Read as its figures, without the frame the text draws around them.
                lines.setAttribute("aria-hidden", "true");
                const figures = unseen(element("div", null, client));
                figures.textContent = reportFigures(text);
                client.closest(".frame").setAttribute("aria-describedby", idOf(figures));
                const ok = element("button", "push-button default", client);
                ok.textContent = "确定";
                return ok;
            }, () => {
                reportOpen = false;
                resolve();
            });
        });
    },
};

// The summary's frame characters and the lines that draw them.
const FRAME_CELLS = {
    "═": "across", "║": "down", "╔": "top-left", "╗": "top-right", "╚": "bottom-left", "╝": "bottom-right",
};

// The text as it is, each frame character in a cell of its own that draws it.
function reportLines(target, text) {
    let run = "";
    for (const c of text) {
        if (c in FRAME_CELLS) {
            target.append(run);
            run = "";
            element("span", `frame-cell ${FRAME_CELLS[c]}`, target).textContent = c;
        } else {
            run += c;
        }
    }
    target.append(run);
}

// The report's figures, one to a line, without the box-drawing frame.
function reportFigures(report) {
    return report.split("\r\n").flatMap((line) => line.split(/[\u2550-\u256c]+/))
        .map((cell) => cell.trim()).filter((cell) => cell).join("\n");
}

// A lane's new letter, said with the others that come in the same moment, in lane order.
function announceLane(lane) {
    const view = windowView;
    if (!view.newLanes.size) {
        setTimeout(() => {
            const letters = [...view.newLanes].sort((a, b) => a - b).map((l) => view.tiles[l].alt);
            view.newLanes.clear();
            // A new node each time, so the same letter twice is said twice.
            const said = element("div");
            said.textContent = letters.join(" ");
            view.announcer.replaceChildren(said);
        });
    }
    view.newLanes.add(lane);
}

function windowMenu() {
    const entries = [...WINDOW_MENU];
    if (aboutEntryText) {
        entries.push(null, {text: aboutEntryText, command: "about"});
    }
    return entries;
}

// A button, Esc (IDCANCEL) or Enter outside the buttons (IDOK).
function command(id) {
    if (windowView) {
        call("tapvale_command", id);
    }
}

// --- Boxes: the About box and the summary, modal over the window ---

function openBox(caption, className, fill, onClosed, template, returnFocus = document.activeElement) {
    const width = template ? template.width : 0;
    const height = template ? template.height : 0;
    let box;
    const close = () => {
        box.overlay.remove();
        boxes.splice(boxes.indexOf(box), 1);
        if (windowView && !boxes.length) {
            windowView.outer.inert = false;
        }
        if (returnFocus && returnFocus.isConnected) {
            returnFocus.focus();
        }
        onClosed();
    };
    const view = frame(caption, width, height, className, () => BOX_MENU, close);
    box = {overlay: element("div", "overlay"), outer: view.outer, client: view.client, close};
    view.outer.setAttribute("aria-modal", "true");
    box.overlay.appendChild(view.outer);
    // Centred over the window, as a modal box stands over its owner.
    windowView.stage.appendChild(box.overlay);
    const ok = fill(view.client);
    ok.addEventListener("click", close);
    box.ok = ok;
    boxes.push(box);
    if (!template) {
        // The summary sizes itself to its text, as a message box does.
        view.client.removeAttribute("style");
        view.outer.style.width = view.outer.style.height = "";
    }
    centreBox(box);
    ok.focus();
    // Modal to screen readers too: the window behind is out of reach until the box closes.
    // Only now, as the focus would leave an element made inert for the page itself.
    windowView.outer.inert = true;
    return box;
}

function openAbout(returnFocus) {
    openBox(aboutTemplate.caption, "about", (client) => {
        let ok = null;
        // The box is read with its lines, as a message box is.
        const texts = [];
        for (const item of aboutTemplate.items) {
            let made;
            if (item.kind === "Icon") {
                made = image("tapvale-32", "about-icon", client);
                made.alt = APPLICATION_NAME;
                const cx = item.x + item.width / 2;
                const cy = item.y + item.height / 2;
                place(made, Math.round(cx - ICON_SIZE / 2), Math.round(cy - ICON_SIZE / 2), ICON_SIZE, ICON_SIZE);
                continue;
            }
            if (item.kind === "DefaultButton") {
                made = ok = element("button", "push-button default", client);
            } else {
                made = element("span", "label", client);
                texts.push(idOf(made));
            }
            made.textContent = item.text;
            place(made, item.x, item.y, item.width, item.height);
        }
        client.closest(".frame").setAttribute("aria-describedby", texts.join(" "));
        // And so is its button: a screen reader that comes to the button from within the box
        // reads the box's name no more.
        ok.setAttribute("aria-describedby", texts.join(" "));
        return ok;
    }, () => {}, aboutTemplate, returnFocus);
}

// --- The window menu ---

// anchor: where the menu opens, in the viewport's pixels. byKey: opened from the keyboard, the
// menu starts on its first entry, which takes the focus so that a screen reader says it, as it
// says each entry the arrows move to.
function openMenu(entries, anchor, onClose, byKey = false) {
    closeMenu();
    const returnFocus = document.activeElement;
    const {stage} = windowView;
    const list = element("div", "menu", stage);
    list.setAttribute("role", "menu");
    const items = [];
    for (const entry of entries) {
        if (!entry) {
            element("div", "menu-separator", list).setAttribute("role", "separator");
            continue;
        }
        const row = element("div", entry.enabled === false ? "menu-item disabled" : "menu-item", list);
        row.setAttribute("role", "menuitem");
        row.tabIndex = -1;
        if (entry.enabled === false) {
            row.setAttribute("aria-disabled", "true");
        }
        const [text, shortcut] = entry.text.split("\t");
        const label = element("span", "menu-text", row);
        const key = withAccessKey(label, text);
        element("span", "menu-shortcut", row).textContent = shortcut || "";
        if (entry.enabled !== false) {
            const choose = () => {
                if (entry.command === "about") {
                    // The box takes the focus straight from the entry, so that a screen reader
                    // reads the box, and gives it back where the menu took it from.
                    openAbout(returnFocus);
                    closeMenu();
                } else {
                    closeMenu();
                    onClose();
                }
            };
            row.addEventListener("mousedown", (event) => event.preventDefault());
            row.addEventListener("click", choose);
            row.addEventListener("mouseenter", () => select(items.findIndex((i) => i.row === row)));
            items.push({row, key, choose});
        }
    }
    const origin = stage.getBoundingClientRect();
    list.style.left = `${(anchor.left - origin.left) / fitScale}px`;
    list.style.top = `${(anchor.bottom - origin.top) / fitScale}px`;
    let selected = -1;
    const select = (index) => {
        items.forEach((item, i) => item.row.classList.toggle("selected", i === index));
        selected = index;
        if (index >= 0 && (byKey || list.contains(document.activeElement))) {
            items[index].row.focus();
        }
    };
    menu = {list, items, select, returnFocus, get selected() { return selected; }};
    if (byKey && items.length) {
        select(0);
    }
    setTimeout(() => document.addEventListener("mousedown", closeMenuOutside, true));
}

function closeMenuOutside(event) {
    if (menu && !menu.list.contains(event.target)) {
        closeMenu();
    }
}

function closeMenu() {
    if (menu) {
        // The focus goes back before the menu goes, so that a screen reader follows it there
        // rather than looking for a place of its own once the menu is gone.
        const {returnFocus} = menu;
        if (menu.list.contains(document.activeElement) && returnFocus && returnFocus.isConnected) {
            returnFocus.focus();
        }
        menu.list.remove();
        menu = null;
        document.removeEventListener("mousedown", closeMenuOutside, true);
    }
}

function menuKey(event) {
    event.preventDefault();
    const {items} = menu;
    if (event.key === "Escape" || event.key === "Alt") {
        closeMenu();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        const step = event.key === "ArrowDown" ? 1 : items.length - 1;
        menu.select(menu.selected < 0 ? (step === 1 ? 0 : items.length - 1) : (menu.selected + step) % items.length);
    } else if (event.key === "Enter" && menu.selected >= 0) {
        items[menu.selected].choose();
    } else {
        const chosen = items.find((item) => item.key && item.key === event.key.toLowerCase());
        if (chosen) {
            chosen.choose();
        }
    }
}

// --- Keys ---

// Keys that are the system's: Alt and whatever is held with it, and F10.
function isSystemKey(event) {
    return event.altKey || event.key === "Alt" || event.code === "F10";
}

function onlyShiftOrCtrl(event) {
    return !event.altKey && !event.metaKey;
}

// The key's capital letter, 'A'..'Z' as 65..90, or 0 for a key that is no letter. A Latin
// layout's keys are the letters they type; under a layout without Latin letters, or where an
// input method takes the key, a letter key is the Latin letter of its place on the keyboard,
// also where that layout types punctuation (Hebrew / and ' on Q and W, Greek ; on Q).
function keyCodeOf(event) {
    const place = /^Key([A-Z])$/.exec(event.code);
    const typed = event.key;
    if (/^[a-z]$/i.test(typed)) {
        if (place && place[1] !== typed.toUpperCase()) {
            latinLayoutMoved = true;
        }
        return typed.toUpperCase().charCodeAt(0);
    }
    if (!place) {
        return 0;
    }
    const typesAscii = typed.length === 1 && typed.charCodeAt(0) < 0x80;
    if (/^\p{L}$/u.test(typed) && !/^\p{Script=Latin}$/u.test(typed)) {
        latinLayoutMoved = false;
    }
    return typesAscii && latinLayoutMoved ? 0 : place[1].charCodeAt(0);
}

function tabStops() {
    return windowView ? [...windowView.client.querySelectorAll("button, input")] : [];
}

function moveFocus(step) {
    const stops = tabStops();
    const at = stops.indexOf(document.activeElement);
    stops[(at + step + stops.length) % stops.length].focus();
}

function boxKey(event) {
    const box = boxes[boxes.length - 1];
    if (isSystemKey(event)) {
        event.preventDefault();
        if (event.altKey && event.code === "Space") {
            openMenu(BOX_MENU, box.outer.querySelector(".caption").getBoundingClientRect(), box.close, true);
        }
        return;
    }
    if (event.key === "Escape" || event.key === "Enter" || event.key === "Tab") {
        event.preventDefault();
        if (event.key !== "Tab") {
            box.close();
        }
    }
}

// The window's own keys, after the game has counted the key: the dialog keys.
function windowKey(event) {
    const focused = document.activeElement;
    const onButton = focused && focused.classList.contains("image-button");
    if (event.key === "Escape" && onlyShiftOrCtrl(event)) {
        event.preventDefault();
        command(IDCANCEL);
    } else if (event.key === "Enter" && onlyShiftOrCtrl(event)) {
        event.preventDefault();
        // A focused button is the default button; elsewhere the window closes.
        if (onButton) {
            focused.click();
        } else {
            command(IDOK);
        }
    } else if (event.key === " " && onButton && (event.ctrlKey || event.metaKey)) {
        event.preventDefault(); // Ctrl+Space toggles input methods; it presses no button
    } else if (event.key === "Tab") {
        event.preventDefault();
        moveFocus(event.shiftKey ? -1 : 1);
    } else if (onButton && event.key.startsWith("Arrow")) {
        event.preventDefault();
        moveFocus(event.key === "ArrowUp" || event.key === "ArrowLeft" ? -1 : 1);
    }
}

// Every key reaches this first, whatever has the focus.
function onKeyDown(event) {
    if (!windowView) {
        return;
    }
    if (menu) {
        menuKey(event);
        return;
    }
    if (boxes.length) {
        boxKey(event);
        return;
    }
    if (isSystemKey(event)) {
        if (event.altKey && event.code === "Space") {
            event.preventDefault();
            openMenu(windowMenu(), windowView.outer.querySelector(".caption-icon").getBoundingClientRect(),
                     () => command(IDCANCEL), true);
        } else if (event.code === "F10" || event.key === "Alt") {
            event.preventDefault();
        }
        return;
    }
    call("tapvale_key", keyCodeOf(event));
    windowKey(event);
}

// --- Fitting the viewport ---

function setDense(twice) {
    loadArtwork(FIRST_VIEW_ART, twice);
    if (laterArtWanted) {
        loadArtwork(LATER_ART, twice);
    }
    if (twice === dense) {
        return;
    }
    dense = twice;
    document.documentElement.classList.toggle("dense", dense);
    for (const img of document.querySelectorAll("img[data-art]")) {
        img.src = artworkFile(img.dataset.art);
    }
}

// The window at its own size where the viewport has room for it, its margin shrinking first,
// smaller as a whole where not, its artwork and face chosen for the device pixels it then
// covers. A smaller window covers a whole or a half number of device pixels per pixel where
// it can, so its images and the face's pixels fall evenly on them.
function fitWindow() {
    if (!windowView) {
        return;
    }
    const {stage, outer} = windowView;
    const desk = document.getElementById("desk");
    const room = document.documentElement;
    const fits = (margin) => Math.min(1, room.clientWidth / (outer.offsetWidth + 2 * margin),
                                      room.clientHeight / (outer.offsetHeight + 2 * margin));
    fitScale = fits(0) < 1 ? fits(DESK_MARGIN) : 1;
    const even = Math.floor(devicePixelRatio * fitScale * 2) / 2;
    if (fitScale < 1 && even >= 1) {
        fitScale = even / devicePixelRatio;
    }
    const height = outer.offsetHeight * fitScale;
    const margin = Math.min(DESK_MARGIN, Math.max(0, (room.clientHeight - height) / 2));
    desk.style.height = `${Math.floor(height + 2 * margin)}px`;
    // On whole device pixels, so the text stays on their grid.
    const onDevicePixels = (pixels) => Math.round(pixels * devicePixelRatio) / devicePixelRatio;
    stage.style.left = `${onDevicePixels((room.clientWidth - outer.offsetWidth * fitScale) / 2)}px`;
    stage.style.top = `${onDevicePixels(margin)}px`;
    stage.style.transform = fitScale < 1 ? `scale(${fitScale})` : "";
    const ratio = devicePixelRatio * fitScale;
    setDense(ratio > 1);
    // The summary's frame lines in whole device pixels, as many as fit into one pixel.
    const devicePixels = (pixels) => `${pixels / ratio}px`;
    const lines = document.documentElement.style;
    lines.setProperty("--frame-line", devicePixels(Math.max(1, Math.floor(ratio))));
    lines.setProperty("--frame-outer", devicePixels(Math.round(FRAME_OUTER_STROKE * ratio)));
    lines.setProperty("--frame-inner", devicePixels(Math.round(FRAME_INNER_STROKE * ratio)));
    boxes.forEach(centreBox);
}

// The box over the middle of the window, on whole device pixels.
function centreBox(box) {
    const ratio = devicePixelRatio * fitScale;
    const {outer} = windowView;
    const middle = (room, size) => Math.round((room - size) / 2 * ratio) / ratio;
    box.outer.style.left = `${middle(outer.offsetWidth, box.outer.offsetWidth)}px`;
    box.outer.style.top = `${middle(outer.offsetHeight, box.outer.offsetHeight)}px`;
    const text = box.outer.querySelector(".report-text");
    if (text) {
        alignToDevicePixels(text);
    }
}

// Moves the element by less than a device pixel onto their grid, where the sizes of the
// boxes around it in window pixels leave it between two.
function alignToDevicePixels(target) {
    target.style.translate = "";
    const {left, top} = target.getBoundingClientRect();
    const ratio = devicePixelRatio;
    const shift = (at) => (Math.round(at * ratio) - at * ratio) / (ratio * fitScale);
    target.style.translate = `${shift(left)}px ${shift(top)}px`;
}

window.addEventListener("resize", fitWindow);

// A window moved to a screen of another density, which changes no size.
function watchDensity() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
        fitWindow();
        watchDensity();
    }, {once: true});
}

watchDensity();

// --- Start ---

window.addEventListener("keydown", onKeyDown, true);
// The page is the game, which takes every key: a screen reader passes them on rather than
// reading the page with them.
document.body.setAttribute("role", "application");
document.body.setAttribute("aria-label", APPLICATION_NAME);
// The window opens with the focus on its first tab stop, 开始.
function openWindow() {
    call("tapvale_open");
    tabStops()[0].focus();
}

document.getElementById("reopen").addEventListener("click", openWindow);

function notice(id) {
    document.getElementById(id).hidden = false;
    document.body.dataset.ready = "notice";
}

setDense(devicePixelRatio > 1);
if (location.protocol === "file:") {
    notice("unserved"); // a browser loads no engine from a file
} else {
    Promise.all([TapvaleModule({page}), loadArtwork(FIRST_VIEW_ART, dense)]).then(([module]) => {
        engine = module;
        openWindow();
        document.body.dataset.ready = "true";
        performance.mark("tapvale-window-open");
        // A timeout queued in the frame's callback runs once the frame has been painted.
        requestAnimationFrame(() => setTimeout(afterFirstPaint));
    });
}

// What the first view does not show waits for its paint: the other images, and the service
// worker, which fetches every file of the page to keep it for use without the network.
function afterFirstPaint() {
    laterArtWanted = true;
    loadArtwork(LATER_ART, dense);
    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.register("offline.js").catch(() => {});
    }
}

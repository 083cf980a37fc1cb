// The page's half of Tapvale: the window, its boxes and its menu in the document, its keys,
// its timers and its clock. The game itself runs in the engine (tapvale.js, tapvale.wasm),
// which builds the window from its templates through the calls of `page` below.
"use strict";

const APPLICATION_NAME = "Tapvale";
const CAPTION_HEIGHT = 26;
const BORDER = 1;
const ICON_SIZE = 32;
// Timer periods a window can keep: shorter ones run at the minimum, longer ones (a negative
// interval handed over as a huge unsigned period) at the maximum.
const MIN_TIMER_MS = 10;
const MAX_TIMER_MS = 0x7fffffff;
// Commands of the window, as its buttons and the dialog keys give them.
const IDOK = 1;
const IDCANCEL = 2;
// The window menu: a tab sets the shortcut shown at the right; "&" marks the access key.
// Moving and minimising belong to the browser's window, not to the page's.
const WINDOW_MENU = [
    {text: "移动(&M)", enabled: false},
    {text: "最小化(&N)", enabled: false},
    null,
    {text: "关闭(&C)\tAlt+F4", command: "close"},
];
const BOX_MENU = [
    {text: "移动(&M)", enabled: false},
    {text: "关闭(&C)\tAlt+F4", command: "close"},
];

let engine = null;     // the compiled engine, once loaded
let windowView = null; // the open window, or null once it has closed
let aboutTemplate = null;
let aboutEntryText = "";
const boxes = [];      // open boxes, the top one last
let menu = null;       // the open menu
let reportOpen = false; // the engine waits in the summary box: nothing may call it
let layoutIsLatin = true;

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

// An image of res/ at one and two device pixels per pixel.
function artwork(name) {
    return {src: `art/${name}.png`, srcset: `art/${name}.png 1x, art/${name}@2x.png 2x`};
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
    Object.assign(img, artwork(name), {alt: "", draggable: false});
    return img;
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
    outer.style.width = `${clientWidth + 2 * BORDER}px`;
    outer.style.height = `${clientHeight + 2 * BORDER + CAPTION_HEIGHT}px`;
    const bar = element("div", "caption", outer);
    if (className === "window" || className === "about") {
        const icon = image("tapvale-16", "caption-icon", bar);
        icon.setAttribute("aria-label", "窗口菜单");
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
    Object.assign(close, {tabIndex: -1, title: "关闭"});
    close.setAttribute("aria-label", "关闭");
    close.addEventListener("click", onClose);
    bar.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        openMenu(menuEntries(), {left: event.clientX, bottom: event.clientY}, onClose);
    });
    const client = element("div", "client", outer);
    place(client, BORDER, BORDER + CAPTION_HEIGHT, clientWidth, clientHeight);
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
        view.announcer = unseen(element("div", null, view.client));
        view.announcer.setAttribute("aria-live", "polite");
        view.timers = new Map();
        // A click beside the controls leaves the focus where it was, as in the desktop window.
        view.outer.addEventListener("mousedown", (event) => {
            if (!event.target.closest("button, input")) {
                event.preventDefault();
            }
        });
        desk.replaceChildren(view.outer);
        windowView = view;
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

    nameField(id, name, readOnly) {
        const field = windowView.fields.get(id);
        field.setAttribute("aria-label", name);
        field.readOnly = readOnly;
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
        Object.assign(tile, artwork(name), {alt: letter});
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
                lines.textContent = text.replaceAll("\r\n", "\n");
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

function openBox(caption, className, fill, onClosed, template) {
    const returnFocus = document.activeElement;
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
    // Modal to screen readers too: the window behind is out of reach until the box closes.
    view.outer.setAttribute("aria-modal", "true");
    if (windowView) {
        windowView.outer.inert = true;
    }
    box.overlay.appendChild(view.outer);
    document.body.appendChild(box.overlay);
    const ok = fill(view.client);
    ok.addEventListener("click", close);
    box.ok = ok;
    boxes.push(box);
    if (!template) {
        // The summary sizes itself to its text, as a message box does.
        view.client.removeAttribute("style");
        view.outer.style.width = view.outer.style.height = "";
    }
    ok.focus();
    return box;
}

function openAbout() {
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
        return ok;
    }, () => {}, aboutTemplate);
}

// --- The window menu ---

// byKey: opened from the keyboard, the menu starts on its first entry, which takes the focus
// so that a screen reader says it, as it says each entry the arrows move to.
function openMenu(entries, anchor, onClose, byKey = false) {
    closeMenu();
    const returnFocus = document.activeElement;
    const list = element("div", "menu", document.body);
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
                closeMenu();
                if (entry.command === "about") {
                    openAbout();
                } else {
                    onClose();
                }
            };
            row.addEventListener("mousedown", (event) => event.preventDefault());
            row.addEventListener("click", choose);
            row.addEventListener("mouseenter", () => select(items.findIndex((i) => i.row === row)));
            items.push({row, key, choose});
        }
    }
    list.style.left = `${anchor.left}px`;
    list.style.top = `${anchor.bottom}px`;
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
        const {returnFocus} = menu;
        const hadFocus = menu.list.contains(document.activeElement);
        menu.list.remove();
        if (hadFocus && returnFocus && returnFocus.isConnected) {
            returnFocus.focus();
        }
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
// input method takes the key, a letter key is the Latin letter of its place on the keyboard.
function keyCodeOf(event) {
    if (/^[a-z]$/i.test(event.key)) {
        return event.key.toUpperCase().charCodeAt(0);
    }
    const place = /^Key([A-Z])$/.exec(event.code);
    const typesAscii = event.key.length === 1 && event.key.charCodeAt(0) < 0x80;
    return place && (!typesAscii || !layoutIsLatin) ? place[1].charCodeAt(0) : 0;
}

function learnLayout() {
    if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
        navigator.keyboard.getLayoutMap().then((map) => {
            const a = map.get("KeyA");
            layoutIsLatin = !a || /^[a-z]$/i.test(a);
        }, () => {});
    }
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
    learnLayout();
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

TapvaleModule({page}).then((module) => {
    engine = module;
    learnLayout();
    openWindow();
    document.body.dataset.ready = "true";
    performance.mark("tapvale-window-open");
});

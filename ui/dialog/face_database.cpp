// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/face_database.h"

#include "ui/dialog/template_font.h"

#include <QtGlobal>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The folders of the faces, as their Debian packages install them, read through the system's
// font caches.
constexpr char FACE_CONFIG_HEAD[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
)";
constexpr char FACE_CONFIG_TAIL[] = "</fontconfig>\n";

// The folders hold many more faces of the same families' files (other regions, weights and the
// Song face's other cuts), each with a character set that Qt's font database counts through at
// start-up. Only the template faces' own are let in.
std::string TemplateFacesOnly() {
    std::string rules =
        "  <selectfont>\n    <rejectfont><pattern/></rejectfont>\n    <acceptfont>\n";
    for (const char* face : {TEMPLATE_FACE, DENSE_TEMPLATE_FACE}) {
        rules += "      <pattern><patelt name=\"family\"><string>";
        rules += face;
        rules += "</string></patelt></pattern>\n";
    }
    return rules + "    </acceptfont>\n  </selectfont>\n";
}

// The system's rules, of which the faces take those that can change how they are chosen or
// drawn, so they look as with the full database: the files that name the faces, accept or
// reject fonts or include the user's own configuration, and those that set antialiasing,
// hinting, sub-pixel order, bitmap strikes or emboldening for every family. The rest alias or
// tune other families only, and parsing them took a third of the start-up.
constexpr char SYSTEM_RULES[] = "/etc/fonts/conf.d";
constexpr const char* KEPT_WHEREVER[] = {
    "<include", "<selectfont", "UMing", "Noto Sans CJK", "Noto Serif CJK",
};
constexpr const char* KEPT_FOR_EVERY_FAMILY[] = {
    "\"antialias\"",   "\"hinting\"",        "\"hintstyle\"", "\"autohint\"", "\"rgba\"",
    "\"lcdfilter\"",   "\"embeddedbitmap\"", "\"embolden\"",  "\"matrix\"",   "\"pixelsize\"",
    "\"dpi\"",         "\"scale\"",          "\"size\"",      "\"weight\"",   "\"slant\"",
    "target=\"font\"",
};
constexpr char FAMILY_TEST[] = "name=\"family\"";

bool ContainsAny(std::string_view rules, const auto& marks) {
    return std::ranges::any_of(
        marks, [&](const char* mark) { return rules.find(mark) != std::string_view::npos; });
}

// The whole file, or nothing; read with the system's calls, as this runs for every file of the
// folder before anything else of the start-up.
std::string ReadFile(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[16384];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return text;
}

// In the order fontconfig reads the folder: by file name, byte for byte.
std::string FaceConfig() {
    std::vector<std::string> names;
    if (DIR* folder = opendir(SYSTEM_RULES)) {
        while (const dirent* entry = readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (name.ends_with(".conf"))
                names.emplace_back(name);
        }
        closedir(folder);
    }
    std::ranges::sort(names);
    std::string config = FACE_CONFIG_HEAD + TemplateFacesOnly();
    for (const std::string& name : names) {
        const std::string path = std::string(SYSTEM_RULES) + '/' + name;
        if (FaceRulesKept(ReadFile(path)))
            config += "  <include ignore_missing=\"yes\">" + path + "</include>\n";
    }
    return config + FACE_CONFIG_TAIL;
}

bool HasFamily(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

bool FaceRulesKept(std::string_view rules) {
    // The one test first: the many marks after it are looked for only in files without it.
    return ContainsAny(rules, KEPT_WHEREVER) ||
           (rules.find(FAMILY_TEST) == std::string_view::npos &&
            ContainsAny(rules, KEPT_FOR_EVERY_FAMILY));
}

bool UseTemplateFaceDatabase() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return false;
    FcConfig* config = FcConfigCreate();
    const std::string faceConfig = FaceConfig();
    const bool complete =
        config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(faceConfig.c_str()),
                                       FcFalse) &&
        FcConfigBuildFonts(config) && HasFamily(config, TEMPLATE_FACE) &&
        HasFamily(config, DENSE_TEMPLATE_FACE);
    if (complete)
        FcConfigSetCurrent(config); // which holds a reference of its own
    if (config)
        FcConfigDestroy(config);
    return complete;
}

#include "ui/dialog/face_database.h"

#include "ui/dialog/template_font.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <fontconfig/fontconfig.h>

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

bool ContainsAny(const QByteArray& rules, const auto& marks) {
    return std::ranges::any_of(marks, [&](const char* mark) { return rules.contains(mark); });
}

bool RulesKept(const QByteArray& rules) {
    return ContainsAny(rules, KEPT_WHEREVER) ||
           (ContainsAny(rules, KEPT_FOR_EVERY_FAMILY) && !rules.contains(FAMILY_TEST));
}

// In the order fontconfig reads the folder: by file name, byte for byte.
QByteArray FaceConfig() {
    QStringList files = QDir(QString::fromLatin1(SYSTEM_RULES))
                            .entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Readable);
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    QByteArray config(FACE_CONFIG_HEAD);
    for (const QString& name : files) {
        const QString path = QString::fromLatin1(SYSTEM_RULES) + u'/' + name;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && RulesKept(file.readAll())) {
            config += "  <include ignore_missing=\"yes\">" + path.toHtmlEscaped().toUtf8() +
                      "</include>\n";
        }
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

bool UseTemplateFaceDatabase() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return false;
    FcConfig* config = FcConfigCreate();
    const QByteArray faceConfig = FaceConfig();
    const bool complete =
        config &&
        FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8*>(faceConfig.constData()), FcFalse) &&
        FcConfigBuildFonts(config) && HasFamily(config, TEMPLATE_FACE) &&
        HasFamily(config, DENSE_TEMPLATE_FACE);
    if (complete)
        FcConfigSetCurrent(config); // which holds a reference of its own
    if (config)
        FcConfigDestroy(config);
    return complete;
}

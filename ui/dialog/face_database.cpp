#include "ui/dialog/face_database.h"

#include "ui/dialog/template_font.h"

#include <QtGlobal>
#include <fontconfig/fontconfig.h>

namespace {

// The folders of the faces, as their Debian packages install them, read through the system's
// font caches; the system's rules for antialiasing, hinting and bitmap strikes, so the faces
// look as with the full database.
constexpr char FACE_CONFIG[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";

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
    const bool complete = config &&
                          FcConfigParseAndLoadFromMemory(
                              config, reinterpret_cast<const FcChar8*>(FACE_CONFIG), FcFalse) &&
                          FcConfigBuildFonts(config) && HasFamily(config, TEMPLATE_FACE) &&
                          HasFamily(config, DENSE_TEMPLATE_FACE);
    if (complete)
        FcConfigSetCurrent(config); // which holds a reference of its own
    if (config)
        FcConfigDestroy(config);
    return complete;
}

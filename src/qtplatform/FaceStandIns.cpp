#include "qtplatform/FaceStandIns.h"

#include "foundation/TextCase.h"
#include "settings/DefaultFontFace.h"

#include <algorithm>
#include <array>
#include <string>

namespace ui {

namespace {

struct KnownFace {
    std::string_view name;
    FaceKind kind;
};

// The Windows faces that are not sans; Windows compares face names without regard to case.
constexpr std::array knownFaces{
    KnownFace{"Courier", FaceKind::fixedPitch},
    KnownFace{"Courier New", FaceKind::fixedPitch},
    KnownFace{"Consolas", FaceKind::fixedPitch},
    KnownFace{"Lucida Console", FaceKind::fixedPitch},
    KnownFace{"Lucida Sans Typewriter", FaceKind::fixedPitch},
    KnownFace{"Cascadia Code", FaceKind::fixedPitch},
    KnownFace{"Cascadia Mono", FaceKind::fixedPitch},
    KnownFace{"Fixedsys", FaceKind::fixedPitch},
    KnownFace{"Terminal", FaceKind::fixedPitch},
    KnownFace{"Times New Roman", FaceKind::serif},
    KnownFace{"Times", FaceKind::serif},
    KnownFace{"Georgia", FaceKind::serif},
    KnownFace{"Cambria", FaceKind::serif},
    KnownFace{"Constantia", FaceKind::serif},
    KnownFace{"Book Antiqua", FaceKind::serif},
    KnownFace{"Bookman Old Style", FaceKind::serif},
    KnownFace{"Century", FaceKind::serif},
    KnownFace{"Century Schoolbook", FaceKind::serif},
    KnownFace{"Garamond", FaceKind::serif},
    KnownFace{"Lucida Bright", FaceKind::serif},
    KnownFace{"Palatino Linotype", FaceKind::serif},
    KnownFace{"Sylfaen", FaceKind::serif},
    KnownFace{"MS Serif", FaceKind::serif},
    KnownFace{"Roman", FaceKind::serif},
};

}  // namespace

FaceKind faceKind(std::string_view i_face)
{
    const std::string lowered = toLowerStr(i_face);
    const auto known = std::ranges::find_if(knownFaces, [&](const KnownFace& i_known) {
        return equalsLowerCaseOf(lowered, i_known.name);
    });
    return known == knownFaces.end() ? FaceKind::sans : known->kind;
}

const char* standInFace(FaceKind i_kind)
{
    switch (i_kind) {
    case FaceKind::fixedPitch:
        return "DejaVu Sans Mono";
    case FaceKind::serif:
        return "DejaVu Serif";
    case FaceKind::sans:
        break;
    }
    return defaultFontFace;
}

}  // namespace ui

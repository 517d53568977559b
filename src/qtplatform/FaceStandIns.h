#pragma once

#include <string_view>

namespace ui {

enum class FaceKind { sans, serif, fixedPitch };

// The kind of a face by its name, as the program's defaults and stored settings name faces: the
// fixed-pitch and the serif faces of Windows are known, every other face (and none) counts as sans.
FaceKind faceKind(std::string_view i_face);

// The face of the installed fonts (fonts-dejavu-core) that draws a face of i_kind the desktop
// lacks, so that fixed-pitch columns stay aligned.
const char* standInFace(FaceKind i_kind);

}  // namespace ui

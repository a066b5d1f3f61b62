// Lookups of the named parts inside the scene's interface objects ("txt" under a banner,
// "img" under an overlay): the content must provide them, so a missing part is a content fault.
#pragma once
#include <string>

#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"

// The text label of the child `name` of `parent`.
host::Label& childLabel(const host::ObjRef& parent, const std::string& name);
// The image of the child `name` of `parent`.
host::Image& childImage(const host::ObjRef& parent, const std::string& name);
// Shows or hides the child `name` of `parent`.
void setChildActive(const host::ObjRef& parent, const std::string& name, bool active);

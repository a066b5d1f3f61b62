// Marks the shelter wall's scene objects (the two barricades); it has no behaviour of its own.
#pragma once
#include "host/component.h"

class SpWall : public host::Component {};

#pragma once

// Saving pictures needs no SDL; the SDL side keeps including it from here.
#include "engine/render/PngFile.h"

// A picture of what a painter surface shows now: its back buffer copied into
// a bitmap of its own, which later drawing on the surface leaves alone.
#pragma once

#include "platform/paint/PainterSurface.h"
#include "platform/paint/Picture.h"

// Empty while the surface has no back buffer.
CPicture SnapshotOfSurface(const PainterSurface& surface);

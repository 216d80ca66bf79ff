// Whether the desktop runs in high contrast.
#pragma once

// Qt does not say so, but it takes the desktop's colours, and only such themes set pure black against pure white.
bool IsHighContrast();

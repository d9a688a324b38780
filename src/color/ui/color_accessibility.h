#pragma once

/// Registers how assistive technology sees the color controls (channel sliders, swatches, swatch
/// strips). Qt asks for these only once an assistive technology is running; registering is one entry in
/// a list, done once however often it is called. Every such control calls it when it is made.
void InstallColorControlAccessibility();

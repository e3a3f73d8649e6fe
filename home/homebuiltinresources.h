#pragma once

// Registers the home window's own built-in style sheets and pictures (not those of the meeting-kit
// bundle); safe to call often.
void initHomeBuiltInResources();

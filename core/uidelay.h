#pragma once

// The product's fixed waits (a bar hiding after a rest, a notice shown after a pause, a countdown's
// second) are named in their own units and read through uiDelayMs, so that a test can run them faster.
// The product never sets the scale: its timings are the named ones.
int uiDelayMs(int ms);

// Tests only: the factor every uiDelayMs is multiplied by (1 unless set; a positive delay stays at least
// 1 ms).
void setUiDelayScale(double scale);
double uiDelayScale();

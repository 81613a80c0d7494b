#pragma once
// Makes the compiled translation tables of the static library reachable
// (":/krttr_<id>.qm"). Qt 6's translation step does it by itself.
void krtInitTranslationResources();

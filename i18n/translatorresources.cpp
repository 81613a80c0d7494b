/*
 * The body is empty so that callers can call it unconditionally.
 */
#include "translatorresources.h"

void krtInitTranslationResources() {}

/*
 * Keeps one shared chooser pointer, null until set and never deleted here.
 */
#include "BookChooser.h"

namespace {
BookChooser* g_chooser = nullptr;
}

void SetBookChooser(BookChooser* chooser)
{
    g_chooser = chooser;
}

BookChooser* GetBookChooser()
{
    return g_chooser;
}

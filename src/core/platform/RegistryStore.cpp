/*
 * Keeps one process-wide store, building the QSettings-backed one on first use whenever no other
 * has been set.
 */
#include "platform/RegistryStore.h"

#include "platform/SettingsRegistryStore.h"

namespace
{
RegistryStore *g_store = nullptr;
}

RegistryStore &RegistryStore::instance()
{
    if (!g_store) {
        static SettingsRegistryStore native;
        // The static object outlives replacements, so setInstance(nullptr) leads back to it.
        g_store = &native;
    }
    return *g_store;
}

void RegistryStore::setInstance(RegistryStore *store)
{
    g_store = store;
}

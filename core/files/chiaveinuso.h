#pragma once

// The installation's key read once for a load of many rows that hold secrets.

namespace vorkan::core {

// While one is alive on the thread, the secrets decrypted there use the key read at the
// first of them instead of reading the settings and the key file again for each (a company
// list decrypts every company's portal password). Making the key file forgets it. Scopes
// nest; the key is wiped when the outermost ends.
class ChiaveInUso
{
public:
    ChiaveInUso();
    ~ChiaveInUso();
    ChiaveInUso(const ChiaveInUso &) = delete;
    ChiaveInUso &operator=(const ChiaveInUso &) = delete;
};

} // namespace vorkan::core

#pragma once

// The hourglass while it lives: the application's wait cursor, restored when the guard
// goes, also when the work in between throws.
namespace vorkan::core {

class CursoreAttesa
{
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;
};

} // namespace vorkan::core

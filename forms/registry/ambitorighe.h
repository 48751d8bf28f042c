#pragma once

#include <functional>
#include <memory>

namespace vorkan::forms {

// The rows of a list that a dialog edits together (an employee's own rows, or those of one
// job role of a department, in a list that holds others too) and how it makes a new one:
// state insert, with the keys of that owner set.
template<class R> struct AmbitoRighe {
    std::function<bool(const R &)> comprende;
    std::function<std::unique_ptr<R>()> nuova;
};

} // namespace vorkan::forms

#include "forms/registry/accessotessere.h"

namespace vorkan::forms {

namespace {

FabbricaAccessoTessere &Fabbrica()
{
    static FabbricaAccessoTessere f;
    return f;
}

} // namespace

void RegistraAccessoTessere(FabbricaAccessoTessere fabbrica) { Fabbrica() = std::move(fabbrica); }

std::unique_ptr<AccessoTessere> CreaAccessoTessere() { return Fabbrica() ? Fabbrica()() : nullptr; }

} // namespace vorkan::forms

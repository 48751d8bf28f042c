#pragma once

#include "forms/registry/stampasopralluogomodello.h"

namespace vorkan::documents {

// The company window's inspection print on its template, through the print dispatcher.
class StampaSopralluogoDispatcher final : public forms::StampaSopralluogoModello
{
public:
    void Stampa(const forms::RichiestaStampaSopralluogo &richiesta) override;
};

} // namespace vorkan::documents

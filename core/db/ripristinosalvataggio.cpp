#include "core/db/ripristinosalvataggio.h"

#include <algorithm>

namespace vorkan::core {

RipristinoSalvataggio::RipristinoSalvataggio(UnitOfWork &unita)
    : m_unita(unita)
{
}

RipristinoSalvataggio::~RipristinoSalvataggio()
{
    // The outermost unit committed when it is closed and did not fail; an inner one only
    // tells whether it failed so far.
    if (m_unita.Fallita() || (m_unita.IsEsterna() && !m_unita.Chiusa()))
        Ripristina();
}

void RipristinoSalvataggio::Ricorda(TMyRecord *record)
{
    if (!record)
        return;
    const bool noto = std::any_of(m_immagini.begin(), m_immagini.end(),
                                  [record](const Immagine &i) { return i.record == record; });
    if (!noto)
        m_immagini.push_back({record, record->GetStato(), record->GetChiavi()});
}

void RipristinoSalvataggio::RicordaLista(const TMyRecordList &lista)
{
    for (int i = 0; i < lista.Conta(); ++i)
        Ricorda(dynamic_cast<TMyRecord *>(lista.Elemento(i)));
}

void RipristinoSalvataggio::Ripristina()
{
    for (const Immagine &i : m_immagini)
        i.record->RipristinaChiavi(i.stato, i.chiavi);
    m_immagini.clear();
}

} // namespace vorkan::core

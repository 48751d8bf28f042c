#pragma once

#include "forms/visit/compositorecertificato.h"

namespace vorkan::app {

// The certificate options window composes through the composer: its options are handed
// over field by field, the transmission sections stay off as from the window.
class CompositoreCertificato final : public forms::CompositoreCertificatoIdoneita
{
public:
    core::Esito ScriviCertificatoIdoneita(QTextEdit &editor, records::TR_Visita &visita, int tipoDocumento,
                                          QStringList &avvisi, const forms::OpzioniCertificatoIdoneita &opzioni) override;
};

} // namespace vorkan::app

#pragma once

#include "forms/registry/scrivisopralluogo.h"

namespace vorkan::app {

// The information sheet window composes through the composer, into its editor's document;
// a picture that cannot be read is told to the user.
class ComposizioneSopralluogoComposer final : public forms::ComposizioneSopralluogo
{
public:
    void Scrivi(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                const forms::OpzioniSopralluogo &opzioni) override;
};

} // namespace vorkan::app

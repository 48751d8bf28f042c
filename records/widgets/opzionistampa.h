#pragma once

namespace vorkan::core {
class TF_NewEditorRTF;
}

namespace vorkan::records {

class TR_Stampe_Opzioni;

// The options every print window keeps in its print-options row (logo, signature, the
// doctor's town, ink saving, saving the document), put into the editor's boxes and read
// back from them. The print's own options are the window's business.
void MostraOpzioniStampa(const TR_Stampe_Opzioni &opzioni, core::TF_NewEditorRTF &finestra);
void LeggiOpzioniStampa(const core::TF_NewEditorRTF &finestra, TR_Stampe_Opzioni &opzioni);

} // namespace vorkan::records

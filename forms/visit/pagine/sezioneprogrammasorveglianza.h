#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

// "Prog. Sorv. Sanitaria": the visit's health-surveillance programme, each exam with its
// periodicity, sorted by exam, with the import buttons (the window hears them and asks the
// section to import with what it knows of the visit).
class SezioneProgrammaSorveglianza : public SezioneListaVisita<records::TR_Vis_Prg_Srv_San, &ListeVisita::PrgSrvSan>
{
    Q_OBJECT
public:
    explicit SezioneProgrammaSorveglianza(QWidget *parent);

    // Replaces the programme with the source's: after the check of the main job role, the
    // question when the list is not empty and, for a standard protocol, the choice of one;
    // the source is read whole before the list changes, then the grid is shown again. Only
    // the list changes; the save writes it. True when it was replaced; a source that cannot
    // be read is told and changes nothing.
    bool Importa(FonteImportazione fonte, const ContestoImportazione &contesto);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms

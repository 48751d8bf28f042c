#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

// "Prog. Sorv. Sanitaria": the visit's health-surveillance programme, each exam with its
// periodicity, sorted by exam, with the import buttons (the window does the imports).
class SezioneProgrammaSorveglianza : public SezioneListaVisita<records::TR_Vis_Prg_Srv_San, &ListeVisita::PrgSrvSan>
{
    Q_OBJECT
public:
    explicit SezioneProgrammaSorveglianza(QWidget *parent);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms

#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

// "Malattie professionali": the occupational diseases of the visit, with date, identifier, INAIL recognition
// and invalidity points.
class SezioneMalattieProfessionali
    : public SezioneListaVisita<records::TR_Vis_Mal_Pro, &ListeVisita::MalattieProfessionali>
{
    Q_OBJECT
public:
    explicit SezioneMalattieProfessionali(QWidget *parent);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms

#pragma once

#include "forms/visit/pagine/sezionesottorecord.h"

namespace vorkan::forms {

// "Malattie professionali": the occupational diseases of the visit, with date, identifier, INAIL recognition and invalidity points.
class SezioneMalattieProfessionali : public SezioneSottorecord
{
    Q_OBJECT
public:
    explicit SezioneMalattieProfessionali(QWidget *parent);

protected:
    core::TMyRecordList &Lista(ListeVisita &liste) const override;
    std::unique_ptr<core::TMyRecord> NuovoRecord(core::Database *db, int visita, int azienda) const override;
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms

#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QDate>
#include <QMetaType>

namespace vorkan::forms {

// The period a previous-job row of ASG_AnamnesiLavorativa stands for (Qt::UserRole of its
// first cell).
struct TRecPeriodo {
    QDate inizio;
    QDate fine;
    QString periodo;
    QString descrizione;
};

// "Anamnesi lavorativa": the employee's previous jobs, each by its dates, else its period,
// else a description standing for the whole row.
class SezioneAnamnesiLavorativa : public SezioneListaVisita<records::TR_Vis_Lav_Prec, &ListeVisita::LavoriPrecedenti>
{
    Q_OBJECT
public:
    explicit SezioneAnamnesiLavorativa(QWidget *parent);

    // The non-empty period texts of the grid, top to bottom.
    QStringList ElencoAnamnesiLavorativa() const;

protected:
    // With LAV_PREC_DESCRIZ a description-only job is the only one.
    bool PuoAggiungere() const override;
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms

Q_DECLARE_METATYPE(vorkan::forms::TRecPeriodo)

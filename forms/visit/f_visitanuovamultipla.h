#pragma once

// "Nuove visite": several visits and exams of one employee, or of a selection of employees
// sharing a job role, one grid row an exam, proposed from a protocol or from the defaults.

#include "core/ui/dialogobase.h"
#include "services/visitemultiple.h"

#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

class TF_VisitaNuovaMultipla : public core::DialogoBase
{
    Q_OBJECT
public:
    enum Colonna {
        ColCrea, ColData, ColPrecedente, ColEsame, ColPeriodicita, ColTipo, ColMotivo, ColUlteriore, ColRisultato,
        ColIdoneita, ColNote, ColDuplica, ColVisitaMedica, NumeroColonne
    };

    explicit TF_VisitaNuovaMultipla(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The rows of the protocol; false, with the reason told, when there is none or it
    // cannot be read: the dialog is then not shown.
    [[nodiscard]] bool CaricaDaProtocollo(int dipendente, bool mostraPrecedenti, bool saltaDipendente);
    // The rows of the defaults (none leaves the grid empty); false when they cannot be read.
    [[nodiscard]] bool CaricaDaDefault(int dipendente);
    const QList<services::RigaVisitaMultipla> &Righe() const { return m_righe; }

    QLabel *L_Titolo;
    QLabel *L_Note;
    QTableWidget *ASG_Visite;
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;

public slots:
    void ASG_VisiteDblClickCell(int riga, int colonna);
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    void riempi();
    void AggiornaRiga(int riga);
    void spuntaCambiata(int riga, int colonna);
    bool idoneitaAllaMansione() const;

    core::Database *m_db;
    QList<services::RigaVisitaMultipla> m_righe;
    bool m_aggiornando = false;
};

// One employee, rows from his protocol (else his department's), previous dates shown.
void ApriVisitaNuovaMultiplaProtocollo(int azienda, int dipendente, const QString &dottore, QWidget *parent = nullptr,
                                       core::Database *db = nullptr);
// One employee, rows from the multiple-visit defaults.
void ApriVisitaNuovaMultiplaDefault(int azienda, int dipendente, const QString &dottore, QWidget *parent = nullptr,
                                    core::Database *db = nullptr);
// The employees of the list, rows from the department protocol of the first; each gets his
// own batch, due rows only ("ANNUALE" always), under one progress display, and a closing
// report names each one's visits or error. True when confirmed.
bool ApriVisitaNuovaMultiplaDipendenti(int azienda, const QList<int> &dipendenti, const QString &dottore,
                                       QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::forms

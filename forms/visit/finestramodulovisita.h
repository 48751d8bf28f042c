#pragma once

// What the exam-module windows of a visit share: the bottom panel with "&Conferma",
// "&Annulla" and "&Stampa", the placement at the top of the screen, the check of the
// texts against their columns before the window closes or prints, the print through the
// installed module prints, the practice's "results from the conclusions" setting, and the
// answer groups of tick boxes of which at most one is ticked.

#include "core/ui/dialogobase.h"
#include "records/exams/questionario.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace vorkan::core {
class TML_Memo;
}

namespace vorkan::forms {

class TF_ModuloVisita : public core::DialogoBase
{
    Q_OBJECT
public:
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;
    QPushButton *PSB_Stampa; // nullptr for a window that prints nothing

    // The employee and the visit date the print is given.
    void ImpostaVisita(int dipendente, const QDate &dataVisita);
    // Top 0, the given size, centred across the width of the window's screen.
    void Posiziona(int larghezza, int altezza);

public slots:
    // Closes with OK unless ControllaDati finds a text too long: that is told, naming the
    // column, and the window stays open.
    void PSB_SalvaClick();
    void PSB_AnnullaClick() { reject(); }

protected:
    // nomeAnnulla, nomeConferma: the object names of the cancel and confirm buttons.
    TF_ModuloVisita(QWidget *parent, const QString &titolo, bool stampa,
                    const QString &nomeAnnulla = u"PSB_Annulla"_qs, const QString &nomeConferma = u"PSB_Salva"_qs);

    // The content in a scroll area over the bottom panel.
    void Disponi(QWidget *contenuto);
    // Why the screen cannot be taken into the record; nothing when it can.
    virtual std::optional<QString> ControllaDati() const { return std::nullopt; }
    // The screen into the window's record.
    virtual void SalvaDatiDaVideo() { }

    // Stampa: refused like Conferma when a text is too long; otherwise the screen goes into
    // the record first (it stays there whatever follows), then the installed print runs
    // under the hourglass and a failure is shown. Without a print installed that is told.
    void StampaDocumento(int tipoDocumento, core::TMyRecord &record, const QString &noteVisita = {});
    // The two halves of StampaDocumento, for a window that asks which document between
    // them: false when the print is refused or not installed (told), else the screen is in
    // the record.
    bool PreparaStampa();
    void EseguiStampa(int tipoDocumento, core::TMyRecord &record, const QString &noteVisita = {});

    // The first text that the screen would put into a copy of the record and that is too
    // long for its column.
    template<class R, class F> static std::optional<QString> TestoTroppoLungo(const R &record, F salva)
    {
        R prova(core::tstrInsert);
        prova.CreaCopia(record);
        salva(prova);
        return records::TestoTroppoLungo(prova, R::Colonne());
    }

    int m_dipendente = 0;
    QDate m_dataVisita;
};

// The practice setting DEF_RIS_CON: the results text of an exam is the module's conclusion.
bool RisultatoDaConclusioni();

// Answer groups: the index + 1 of the ticked box, 0 when none is; ticking the box of a
// value (none for 0 or a value out of range).
int ValoreGruppo(const QList<QCheckBox *> &gruppo);
void ImpostaGruppo(const QList<QCheckBox *> &gruppo, int valore);
// A ticked box unticks the others of its group.
void EscludiAltre(const QList<QCheckBox *> &gruppo, QCheckBox *spuntata);

// A memo shows a stored text with LF line ends and gives it back with CR LF.
void ImpostaTestoMemo(core::TML_Memo *memo, const QString &testo);
QString TestoMemo(const core::TML_Memo *memo);

} // namespace vorkan::forms

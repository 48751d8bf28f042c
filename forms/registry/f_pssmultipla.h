#pragma once

#include "core/db/myrecordlist.h"
#include "forms/registry/ambitorighe.h"
#include "forms/registry/coppieesami.h"
#include "forms/registry/dialogoconferma.h"

#include <QDialog>
#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;

namespace vorkan::records {
class TRL_Dip_Prg_Srv_San;
}

namespace vorkan::forms {

// One line of the programme dialog on confirmation: whether it still shows what it showed
// at the opening, and the pair it shows when both its lists show a text.
struct LineaProgramma {
    bool invariata = true;
    std::optional<CoppiaEsame> coppia;
};

// Up to ten exams of one owner's surveillance programme, each with its periodicity, on ten
// lines of lists that offer the visible entries and an empty item. Confirming runs no check.
class TF_PSSMultipla : public DialogoConferma
{
    Q_OBJECT
public:
    static constexpr int Linee = 10;

    // nome and titolo: the window's object name and caption.
    TF_PSSMultipla(const QString &nome, const QString &titolo, QWidget *parent = nullptr);

    // Fills the lists and shows the pairs, the first on line 1 (at most ten); false after
    // telling a failed read.
    [[nodiscard]] bool Carica(const QList<CoppiaEsame> &coppie);
    // The ten lines as they stand.
    QList<LineaProgramma> Righe() const;

    CoppieEsami Coppie;
    QWidget *P_Bottom;
    QWidget *Panel1;
    QPushButton *PSB_Salva;
    QPushButton *PngSpeedButton1;

public slots:
    void I_ConfermaClick() override { accept(); }

private:
    // What each line showed once filled.
    QList<CoppiaEsame> m_mostrate;
};

// The lines applied to the list. The owner's rows beyond the tenth were not shown and stay
// as they are. For each line: a line left as it was keeps its row whole (its visit kind
// too); any other line that shows a pair gets a new row of that pair with visit kind 0,
// unless the owner already has that pair (the key allows it once); the other shown rows go.
// The rows of the lines take the place of the first shown row, in line order.
template<class R>
void ApplicaRigheProgramma(core::TMyRecordListOf<R> &lista, const AmbitoRighe<R> &ambito,
                           const QList<LineaProgramma> &linee)
{
    std::vector<std::unique_ptr<core::ElementoLista>> righe = lista.Rilascia();
    std::vector<size_t> mostrate;
    QSet<std::pair<int, int>> presenti;
    for (size_t i = 0; i < righe.size(); ++i) {
        const R &r = static_cast<const R &>(*righe[i]);
        if (!ambito.comprende(r))
            continue;
        if (mostrate.size() < size_t(TF_PSSMultipla::Linee))
            mostrate.push_back(i);
        else
            presenti.insert({r.GetCOD_ESA(), r.GetCOD_SCA()});
    }
    // Lines left as they were first: their pairs are taken before a changed line asks.
    std::vector<std::unique_ptr<core::ElementoLista>> nuove(size_t(linee.size()));
    for (qsizetype n = 0; n < linee.size(); ++n) {
        if (linee[n].invariata && size_t(n) < mostrate.size()) {
            std::unique_ptr<core::ElementoLista> &r = righe[mostrate[size_t(n)]];
            const R &riga = static_cast<const R &>(*r);
            presenti.insert({riga.GetCOD_ESA(), riga.GetCOD_SCA()});
            nuove[size_t(n)] = std::move(r);
        }
    }
    for (qsizetype n = 0; n < linee.size(); ++n) {
        if (nuove[size_t(n)] || !linee[n].coppia)
            continue;
        const CoppiaEsame c = *linee[n].coppia;
        if (presenti.contains({c.esame, c.periodicita}))
            continue;
        presenti.insert({c.esame, c.periodicita});
        std::unique_ptr<R> r = ambito.nuova();
        r->SetCOD_ESA(c.esame);
        r->SetCOD_SCA(c.periodicita);
        r->SetTIP_VIM(0);
        nuove[size_t(n)] = std::move(r);
    }
    const auto aggiungiLinee = [&] {
        for (auto &r : nuove)
            if (r)
                lista.Aggiungi(std::move(r));
    };
    for (size_t i = 0; i < righe.size(); ++i) {
        if (!mostrate.empty() && i == mostrate.front())
            aggiungiLinee();
        if (std::find(mostrate.begin(), mostrate.end(), i) == mostrate.end())
            lista.Aggiungi(std::move(righe[i]));
    }
    if (mostrate.empty())
        aggiungiLinee();
}

// Opens the dialog on the owner's rows of the list and applies its lines on confirmation;
// true then. The list changes only in memory.
template<class R>
bool ModificaProgrammaMultipla(core::TMyRecordListOf<R> &lista, const AmbitoRighe<R> &ambito, const QString &nome,
                               const QString &titolo, QWidget *parent)
{
    QList<CoppiaEsame> coppie;
    for (int i = 0; i < lista.Conta(); ++i) {
        const R &r = *lista.Elemento(i);
        if (ambito.comprende(r))
            coppie << CoppiaEsame{r.GetCOD_ESA(), r.GetCOD_SCA()};
    }
    TF_PSSMultipla dialogo(nome, titolo, parent);
    if (!dialogo.Carica(coppie) || dialogo.exec() != QDialog::Accepted)
        return false;
    ApplicaRigheProgramma(lista, ambito, dialogo.Righe());
    return true;
}

// The employee's own programme ("Programma Sorveglianza Sanitaria Dipendente"): the rows of
// the employee and company; a new row carries COD_DIP, COD_AZI, the exam and the periodicity.
bool ModificaPSSDipendente(records::TRL_Dip_Prg_Srv_San &lista, int codiceAzienda, int codiceDipendente,
                           QWidget *parent = nullptr);

} // namespace vorkan::forms

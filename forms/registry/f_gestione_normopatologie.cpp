/*
 * Edits the normal findings as a grid of text boxes, one per apparatus, and stores them as a
 * single row. One table drives building, loading and saving: entry i of kApparati belongs to box i
 * of Memo, so both must keep the same order and length. Confirming builds a new row from the boxes
 * and replaces the whole stored table with it.
 */
#include "forms/registry/f_gestione_normopatologie.h"

#include "core/base/notificatore.h"

#include "records/company/normopatologie.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>

#include <QPlainTextEdit>

#include <QVBoxLayout>

#include <array>

namespace vorkan::forms {

namespace {

using Normopatologia = records::TR_Normopatologie;

struct Apparato {
    const char16_t *memo;
    const char16_t *titolo;
    QString (Normopatologia::*leggi)() const;
    void (Normopatologia::*scrivi)(const QString &);
};

// memo must be a string literal, because it is joined to u"MLM_" at compile time. The APP_CAR
// entry, for example, gets the name MLM_Cardiovascolare with GetAPP_CAR and SetAPP_CAR.
#define VORKAN_APPARATO(col, memo, titolo)                                                                             \
    {                                                                                                                  \
        u"MLM_" memo, titolo, &Normopatologia::Get##col, &Normopatologia::Set##col                                     \
    }
// The size is fixed: an entry removed without lowering 11 leaves a last one of null pointers,
// which the loops below would still use.
const std::array<Apparato, 11> kApparati = {{
    VORKAN_APPARATO(APP_CAR, u"Cardiovascolare", u"App. Cardiovascolare"),
    VORKAN_APPARATO(APP_VIS, u"Visivo", u"App. Visivo"),
    VORKAN_APPARATO(APP_UDI, u"Uditivo", u"App. Uditivo"),
    VORKAN_APPARATO(APP_RES, u"Respiratorio", u"App. Respiratorio"),
    VORKAN_APPARATO(APP_OST, u"OsteoMuscolare", u"App. Osteo-Muscolare"),
    VORKAN_APPARATO(APP_CUT, u"CuteAnnessi", u"App. Cute Annessi"),
    VORKAN_APPARATO(APP_NER, u"SistemaNervoso", u"Sistema nervoso"),
    VORKAN_APPARATO(APP_URO, u"Urogenitale", u"App. Urogenitale"),
    VORKAN_APPARATO(APP_END, u"Endocrino", u"App. Endocrino"),
    VORKAN_APPARATO(APP_IPO, u"Organi_Ipocondriaci", u"Organi Ipocondriaci"),
    VORKAN_APPARATO(ALTRO, u"Altro", u"Altro"),
}};
#undef VORKAN_APPARATO

} // namespace

TF_Gestione_Normopatologie::TF_Gestione_Normopatologie(QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
{
    setObjectName(u"F_Gestione_Normopatologie"_qs);
    setWindowTitle(u"Gestione normopatologie"_qs);
    auto *griglia = new QGridLayout;
    QList<QWidget *> tasti;
    for (size_t i = 0; i < kApparati.size(); ++i) {
        auto *gruppo = new QGroupBox(QString::fromUtf16(kApparati[i].titolo), this);
        auto *memo = new QPlainTextEdit(gruppo);
        memo->setObjectName(QString::fromUtf16(kApparati[i].memo));
        memo->setMinimumSize(260, 60);
        auto *dentro = new QVBoxLayout(gruppo);
        dentro->addWidget(memo);
        // Two boxes a row: entry 3 goes to row 1, column 1, and entry 10, the last, stands alone
        // in row 5, column 0.
        griglia->addWidget(gruppo, int(i) / 2, int(i) % 2);
        Memo << memo;
        tasti << memo;
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    InstradaTasti(tasti);
}

QPlainTextEdit *TF_Gestione_Normopatologie::MemoDi(const QString &nome) const
{
    return findChild<QPlainTextEdit *>(nome);
}

bool TF_Gestione_Normopatologie::Carica()
{
    records::TRL_Normopatologie righe;
    if (!righe.CaricaTutti({}, false)) {
        // Having no stored row is not a failure: the read gives false without an error text, and
        // the boxes keep what they hold, which is nothing in a new dialog.
        if (righe.GetUltimoErrore().isEmpty())
            return true;
        MostraErroreLettura(righe.GetUltimoErrore());
        return false;
    }
    const Normopatologia &r = *righe.Elemento(0);
    for (size_t i = 0; i < kApparati.size(); ++i)
        Memo[int(i)]->setPlainText((r.*kApparati[i].leggi)());
    return true;
}

void TF_Gestione_Normopatologie::I_ConfermaClick()
{
    // The texts of all the boxes are copied, blank ones included, so the row that replaces the
    // stored one is complete.
    Normopatologia riga(core::tstrInsert);
    for (size_t i = 0; i < kApparati.size(); ++i)
        (riga.*kApparati[i].scrivi)(Memo[int(i)]->toPlainText());
    // No key: the table is emptied and its one row written, in one unit of work, so an
    // empty table gets its row as much as a full one.
    records::TRL_Normopatologie lista;
    if (!lista.SostituisciTutti({&riga})) {
        MostraErroreMemorizzazione(lista.GetUltimoErrore());
        return;
    }
    accept();
}

bool ApriNormopatologie(QWidget *parent) { return ApriDialogo<TF_Gestione_Normopatologie>(parent); }

} // namespace vorkan::forms

/*
 * Runs the code-table editor for a new entry and carries the result into the visit window.
 * NuovaVoceTabella does the storing and writes memos and line edits itself; for combos it only
 * returns the code, and RiempiConNuovaVoce reloads the lists and selects it. The two connecting
 * functions tie these steps to buttons and ask for the database at each click.
 */
#include "forms/visit/vocetabellavisita.h"

#include "core/codes/tabelle.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/f_tabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QComboBox>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace vorkan::forms {

void AggiungiTestoMemo(QPlainTextEdit *memo, const QString &testo, int modo)
{
    if (memo->toPlainText().isEmpty() || modo == 1)
        memo->setPlainText(testo);
    else if (modo == 2)
        memo->setPlainText(memo->toPlainText() + u"\r\n"_qs + testo);
}

// The destination's type is found at run time. If it does not suit the mode nothing is written,
// but the entry stays stored and its code is returned.
std::optional<int> NuovaVoceTabella(core::TipoTabella tipo, ModoVoce modo, QWidget *destinazione, core::Database *db)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(destinazione);
    auto *campo = qobject_cast<QLineEdit *>(destinazione);
    core::TR_Tabelle voce(core::tstrInsert, tipo, db);
    // The text-mode choice only for a memo that already holds text.
    quint8 tipoTesto = modo == ModoVoce::MemoTesto && memo && !memo->toPlainText().isEmpty() ? 2 : 0;
    // tipoTesto goes in as the proposed mode and is used again below for the memo. Leaving here
    // keeps the field untouched.
    if (core::ModificaTabella(voce, tipoTesto, 1) != core::EsitoDialogo::Confermato)
        return std::nullopt;
    const QString descrizione = voce.GetDESCRIZ();
    switch (modo) {
    case ModoVoce::MemoTesto:
        if (memo)
            AggiungiTestoMemo(memo, descrizione, tipoTesto);
        break;
    case ModoVoce::Sostituisci:
        if (memo)
            memo->setPlainText(descrizione);
        else if (campo)
            campo->setText(descrizione);
        break;
    case ModoVoce::Primi25:
        if (campo)
            campo->setText(descrizione.left(25));
        break;
    case ModoVoce::AccodaVirgola:
        if (memo)
            memo->setPlainText(memo->toPlainText().isEmpty() ? descrizione
                                                             : memo->toPlainText() + u", "_qs + descrizione);
        break;
    case ModoVoce::Combo:
    case ModoVoce::SoloTabella:
        break;
    }
    return voce.GetCODICE();
}

// The list must not be empty, since its first element receives the new code.
void RiempiConNuovaVoce(const QList<QComboBox *> &liste, int tipo, int codice, core::Database *db)
{
    QList<QVariant> scelti;
    // Choices are saved before any list is refilled, because refilling loses the selection.
    for (QComboBox *c : liste)
        scelti << core::GetOggettoSelezionato(c);
    scelti[0] = codice;
    for (int i = 0; i < liste.size(); ++i) {
        RiempiComboTabella(liste[i], tipo, db);
        // Searched again by code, as positions may have changed; a list with no earlier choice
        // stays unselected.
        liste[i]->setCurrentIndex(scelti[i].isValid() ? core::CercaOggettoCombo(liste[i], scelti[i]) : -1);
    }
}

void CollegaVociCombo(QObject *contesto, std::initializer_list<VoceCombo> voci,
                      const std::function<core::Database *()> &database)
{
    // The lambda copies v and database, since it outlives both the initializer list and the
    // reference.
    for (const VoceCombo &v : voci)
        QObject::connect(v.pulsante, &QToolButton::clicked, contesto, [v, database] {
            core::Database *db = database();
            if (const std::optional<int> codice = NuovaVoceTabella(v.tipo, ModoVoce::Combo, v.lista, db))
                RiempiConNuovaVoce({v.lista}, int(v.tipo), *codice, db);
        });
}

QToolButton *PulsanteVoceAccanto(QWidget *campo, const QString &nome, core::TipoTabella tipo, ModoVoce modo,
                                 const std::function<core::Database *()> &database)
{
    QToolButton *b = costruzionevisita::PulsanteNuovaVoce(campo->parentWidget(), nome);
    costruzionevisita::AccantoA(campo, b);
    // With the field as context, the connection ends when the field is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(b, &QToolButton::clicked, campo,
                     [campo, tipo, modo, database] { (void)NuovaVoceTabella(tipo, modo, campo, database()); });
    return b;
}

} // namespace vorkan::forms

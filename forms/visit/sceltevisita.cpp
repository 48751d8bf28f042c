/*
 * Fills fields of the visit window from buttons placed beside them. The Collega functions tie a
 * button's click to a menu of choices, a pick list or a fixed value, and the text obtained ends up
 * in the field through ScriviControllo, or through AggiungiTestoMemo for the lists that work in
 * text mode. Line edits and plain-text memos are the two kinds of field handled. The menu is a
 * single object shared by the whole window, so it is emptied and connected anew each time it
 * opens.
 */
#include "forms/visit/sceltevisita.h"

#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "core/ui/selezionaluoghi.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/vocetabellavisita.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

namespace vorkan::forms {

namespace {

QString TestoControllo(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

void ScriviControllo(QWidget *w, const QString &testo)
{
    // Another kind of widget, or a null pointer, matches neither cast and nothing is written; the
    // menu's handler depends on this when its field is gone.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(testo);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(testo);
}

} // namespace

QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome)
{
    return PulsanteAccantoCampo(campo, nome, u"..."_qs);
}

QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome, const QString &testo)
{
    // The button becomes a sibling of the field, so the field must already have its parent when
    // this is called.
    QToolButton *b = core::CreaPulsanteRapido(campo->parentWidget(), nome, testo);
    costruzionevisita::AccantoA(campo, b);
    return b;
}

void MostraScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci)
{
    QWidget *finestra = pulsante->window();
    // Looked up by name among the window's direct children and created on first use, so later
    // calls find the same menu. The window owns it.
    auto *menu = finestra->findChild<QMenu *>(u"PM_Ergo"_qs, Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(finestra);
        menu->setObjectName(u"PM_Ergo"_qs);
    }
    // One target at a time: the field of the button last pressed.
    QObject::disconnect(menu, &QMenu::triggered, nullptr, nullptr);
    // popup returns at once and the choice arrives later, so the field is held by a QPointer, and
    // making it the connection's context drops the connection when the field is destroyed.
    QObject::connect(menu, &QMenu::triggered, campo,
                     [campo = QPointer<QWidget>(campo)](QAction *voce) { ScriviControllo(campo, voce->data().toString()); });
    // Also deletes the previous actions, which the menu owns.
    menu->clear();
    for (const QString &testo : voci)
        // The caption escapes its ampersands; the value written is the choice itself.
        menu->addAction(QString(testo).replace(u"&"_qs, u"&&"_qs))->setData(testo);
    menu->popup(pulsante->mapToGlobal(QPoint(pulsante->width(), 0)));
}

void CollegaScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci)
{
    // The choices are copied into the handler, so the caller's list need not outlive this call.
    QObject::connect(pulsante, &QToolButton::clicked, campo, [pulsante, campo, voci] { MostraScelte(pulsante, campo, voci); });
}

void SceltaDaElenco(ElencoVisita elenco, const QString &titolo, QWidget *campo)
{
    using E = ElencoVisita;
    // Depends on the enum's order: the three lists that work in text mode must stay first, with
    // EsamiIntegrativi the last of them.
    const bool modoTesto = elenco <= E::EsamiIntegrativi;
    // The mode handed to the dialog is 2 when the memo already holds text and 0 when it is empty.
    // The text is not trimmed, so a single space gives 2.
    quint8 tipoTesto = modoTesto && !TestoControllo(campo).isEmpty() ? 2 : 0;
    // The lists build their text from nothing; it is placed here.
    QString testo;
    // Starting as cancelled means a value matching no case leaves the field untouched.
    core::EsitoDialogo esito = core::EsitoDialogo::Annullato;
    switch (elenco) {
    case E::AnamnesiFamiliare: esito = core::SelezionaAnamnesiFamiliare(titolo, testo, tipoTesto); break;
    case E::AnamnesiPatologica: esito = core::SelezionaAnamnesiPatologica(titolo, testo, tipoTesto); break;
    case E::EsamiIntegrativi: esito = core::SelezionaEsamiIntegrativi(titolo, testo, tipoTesto); break;
    case E::UlterioriMotivazioni: esito = core::SelezionaUlterioriMotivazioni(titolo, testo); break;
    case E::NoteQDN: esito = core::SelezionaNoteQDN(titolo, testo); break;
    case E::Farmaci: esito = core::SelezionaFarmaci(titolo, testo); break;
    case E::DiagnosiAudiometria: esito = core::SelezionaDiagnosiAudiometria(titolo, testo); break;
    case E::Risultato: esito = core::SelezionaRisultato(titolo, testo); break;
    case E::RisultatoAudiometria: esito = core::SelezionaRisultatoAudiometria(testo); break;
    case E::RisultatoSpirometria: esito = core::SelezionaRisultatoSpirometria(testo); break;
    case E::Nazione: {
        // The dialog also hands back the citizenship, which is not used here; only the country's
        // name goes on, in capitals, so "Italia" is written as "ITALIA".
        QString cittadinanza;
        esito = core::SelezionaNazione(titolo, QString(), testo, cittadinanza);
        testo = testo.toUpper();
        break;
    }
    }
    // Nothing has touched the field up to this point, so leaving the dialog without confirming
    // keeps its text.
    if (esito != core::EsitoDialogo::Confermato)
        return;
    if (modoTesto) {
        // In text mode only a memo can receive the result; for another kind of field the confirmed
        // text is dropped.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(campo))
            AggiungiTestoMemo(memo, testo, tipoTesto);
    } else {
        ScriviControllo(campo, testo);
    }
}

void CollegaElenco(QToolButton *pulsante, ElencoVisita elenco, const QString &titolo, QWidget *campo)
{
    QObject::connect(pulsante, &QToolButton::clicked, campo, [elenco, titolo, campo] { SceltaDaElenco(elenco, titolo, campo); });
}

void CollegaValoreFisso(QToolButton *pulsante, QWidget *campo, const QString &valore)
{
    QObject::connect(pulsante, &QToolButton::clicked, campo, [campo, valore] { ScriviControllo(campo, valore); });
}

void MostraAiuto(const QString &titolo, const QStringList &righe)
{
    core::MostraMessaggio(titolo, {core::mbOk}, core::TipoMessaggio::Informazioni, righe.join(u"\r\n"_qs), true);
}

} // namespace vorkan::forms

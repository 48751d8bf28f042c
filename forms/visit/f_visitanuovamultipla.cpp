/*
 * Lets the user adjust a list of proposed visits in a grid, then creates them for one employee or
 * several. A loading method fills m_righe, the only real data; the grid is a picture of it that
 * AggiornaRiga repaints row by row. Ticks and double clicks write into m_righe first and repaint
 * afterwards, with m_aggiornando keeping the repaint from being taken for a user's tick.
 * Confirming checks the rows and closes the dialog; the functions at the end then read Righe() and
 * do the creation, so a dialog must be loaded before it is shown.
 */
#include "forms/visit/f_visitanuovamultipla.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/richiestetesto.h"
#include "core/ui/selezionatabelle.h"
#include "core/ui/tastirapidi.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/settings/personalizzazioni.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace core;
using namespace services;

namespace {

// The pale shade marks cells that can't be set or belong to a row left out; the orange one marks a
// previous visit date whose row is flagged as due.
const QColor kChiaro(241, 245, 250);
const QColor kArancio(255, 128, 0);
const QString kErroreCreazione = u"ATTENZIONE! Errore occorso durante la creazione della nuova visita : "_qs;

} // namespace

TF_VisitaNuovaMultipla::TF_VisitaNuovaMultipla(QWidget *parent, Database *db)
    : DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"TF_VisitaNuovaMultipla"_qs);
    setWindowTitle(u"Nuove visite"_qs);
    auto *pannello = new QWidget(this);
    auto *colonna = new QVBoxLayout(pannello);
    L_Titolo = CreaEtichetta(pannello, u"L_Titolo"_qs, {});
    L_Titolo->setAlignment(Qt::AlignCenter);
    L_Titolo->setAutoFillBackground(true);
    QPalette tavolozza = L_Titolo->palette();
    tavolozza.setColor(QPalette::Window, kChiaro);
    L_Titolo->setPalette(tavolozza);
    L_Note = CreaEtichetta(pannello, u"L_Note"_qs,
                           u"NOTA BENE: Effettuare un doppioclick nella colonna TIPO VISITA MEDICA e MOTIVAZIONE se "
                           "trattasi di VISITA MEDICA PERIODICA prima di confermare"_qs);
    L_Note->setWordWrap(true);
    ASG_Visite = CreaControllo<QTableWidget>(pannello, u"ASG_Visite"_qs);
    ASG_Visite->setColumnCount(NumeroColonne);
    ASG_Visite->setHorizontalHeaderLabels({{}, u"Data"_qs, u"Data vis. prec."_qs, u"Esame"_qs, u"Periodicità"_qs,
                                           u"Tipo visita medica"_qs, u"Motivazione"_qs, u"Ult. motivazione"_qs,
                                           u"Risultato"_qs, u"Idoneità"_qs, u"Note"_qs, u"Duplica"_qs,
                                           u"Vis.Med."_qs});
    ASG_Visite->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Text changes only through the double-click dialogs, which keeps m_righe and the grid in
    // step. Check boxes still respond, as Qt toggles them without opening an editor.
    ASG_Visite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Visite->verticalHeader()->hide();
    ImpostaMinimo(ASG_Visite, {900, 300});
    colonna->addWidget(L_Titolo);
    colonna->addWidget(ASG_Visite, 1);
    colonna->addWidget(L_Note);
    auto *fondo = new QWidget(this);
    PSB_Salva = CreaPulsante(fondo, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Annulla = CreaPulsante(fondo, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    DisponiSuPulsanti(this, pannello, fondo, PSB_Salva, PSB_Annulla, 6, 6);

    connect(ASG_Visite, &QTableWidget::cellDoubleClicked, this, &TF_VisitaNuovaMultipla::ASG_VisiteDblClickCell);
    // itemChanged is also emitted when the code itself fills a cell, so the flag is tested first.
    // Without it, AggiornaRiga setting a check state would come back here and call AggiornaRiga
    // again.
    connect(ASG_Visite, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_aggiornando && (item->column() == ColCrea || item->column() == ColDuplica))
            spuntaCambiata(item->row(), item->column());
    });
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_VisitaNuovaMultipla::I_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_VisitaNuovaMultipla::I_AnnullaClick);
    InstradaTasti({ASG_Visite});
}

void TF_VisitaNuovaMultipla::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

bool TF_VisitaNuovaMultipla::CaricaDaProtocollo(int dipendente, bool mostraPrecedenti, bool saltaDipendente)
{
    CaricamentoVisiteMultiple c;
    // Works into a local result, so a failed load leaves the title, the rows and the grid as they
    // were.
    if (const Esito e = services::CaricaDaProtocollo(dipendente, mostraPrecedenti, saltaDipendente, c, m_db); !e) {
        Informa(e.messaggio, e.dettagli);
        return false;
    }
    // A read that succeeds can still carry a message; it counts as a refusal, and the caller gets
    // false just as for an error.
    if (!c.messaggio.isEmpty()) {
        Informa(c.messaggio);
        return false;
    }
    L_Titolo->setText(c.titolo);
    m_righe = c.righe;
    riempi();
    return true;
}

bool TF_VisitaNuovaMultipla::CaricaDaDefault(int dipendente)
{
    CaricamentoVisiteMultiple c;
    if (const Esito e = services::CaricaDaDefault(dipendente, c, m_db); !e) {
        Informa(e.messaggio, e.dettagli);
        return false;
    }
    L_Titolo->setText(c.titolo);
    // The column is hidden, not removed: its items still exist, so AggiornaRiga can fill every
    // column whichever way the rows were loaded.
    ASG_Visite->setColumnHidden(ColVisitaMedica, true);
    m_righe = c.righe;
    riempi();
    return true;
}

// Builds the grid in two passes: first an item for every cell, then the contents. AggiornaRiga
// uses the items without a null check, so it can't run on a row before the first pass has reached
// it.
void TF_VisitaNuovaMultipla::riempi()
{
    m_aggiornando = true;
    ASG_Visite->setRowCount(int(m_righe.size()));
    for (int r = 0; r < m_righe.size(); ++r)
        for (int c = 0; c < NumeroColonne; ++c) {
            auto *item = new QTableWidgetItem;
            Qt::ItemFlags flag = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == ColCrea || c == ColDuplica)
                flag |= Qt::ItemIsUserCheckable;
            item->setFlags(flag);
            if (c == ColData || c == ColEsame) {
                QFont carattere = item->font();
                carattere.setBold(true);
                item->setFont(carattere);
            }
            ASG_Visite->setItem(r, c, item);
        }
    // Lowered before the second pass because AggiornaRiga raises and lowers the flag on its own;
    // it is a plain bool, not a counter, so nested use would end the protection early.
    m_aggiornando = false;
    for (int r = 0; r < m_righe.size(); ++r)
        AggiornaRiga(r);
    ASG_Visite->resizeColumnsToContents();
}

// Copies one row of m_righe to its cells: text, ticks, strike-out and background. It never reads
// the grid back, so a change must be stored in the row before this is called.
void TF_VisitaNuovaMultipla::AggiornaRiga(int r)
{
    const RigaVisitaMultipla &riga = m_righe[r];
    m_aggiornando = true;
    // The order must follow the Colonna enum, since the loop uses the column number as index: 13
    // texts for columns 0 to 12. The empty ones, 0 and 11, are the tick columns ColCrea and
    // ColDuplica.
    const QStringList testi = {{},
                               riga.data,
                               riga.precedente.isValid() ? riga.precedente.toString(kFormatoDataMultipla) : QString(),
                               riga.esame,
                               riga.periodicita,
                               riga.tipo,
                               riga.motivo,
                               riga.ulterioreMotivo,
                               riga.risultato,
                               riga.idoneita,
                               riga.note,
                               {},
                               riga.visitaMedica};
    for (int c = 0; c < NumeroColonne; ++c) {
        QTableWidgetItem *item = ASG_Visite->item(r, c);
        item->setText(testi[c]);
        if (c == ColCrea || c == ColDuplica)
            item->setCheckState((c == ColCrea ? riga.crea : riga.duplica) ? Qt::Checked : Qt::Unchecked);
        // These columns show by their background whether they can be set. ColRisultato and ColNote
        // are left out, so they keep their normal look even when the row is not to be created.
        const bool aspetto = QList<int>{ColData, ColEsame, ColPeriodicita, ColTipo, ColMotivo, ColUlteriore,
                                        ColIdoneita}
                                 .contains(c);
        QFont carattere = item->font();
        if (aspetto || c == ColVisitaMedica) {
            // Set on each repaint rather than only when unticked, so ticking the row again removes
            // the line through its text.
            carattere.setStrikeOut(!riga.crea);
            item->setFont(carattere);
        }
        // White needs both conditions: a settable cell of an unticked row is still pale, though a
        // double click on it is not refused for that reason.
        if (aspetto)
            item->setBackground(riga.crea && CellaImpostabile(riga, c) ? QColor(Qt::white) : kChiaro);
        else if (c == ColVisitaMedica && !riga.crea)
            item->setBackground(kChiaro);
        else if (c == ColVisitaMedica)
            item->setBackground(QBrush());
    }
    // Depends on the due flag alone, so the colour stays when the row is unticked.
    ASG_Visite->item(r, ColPrecedente)->setBackground(riga.inScadenza ? kArancio : kChiaro);
    m_aggiornando = false;
}

// Carries a user's tick from the grid into the row. The connection in the constructor lets only
// ColCrea and ColDuplica through, so whatever is not ColCrea here is ColDuplica.
void TF_VisitaNuovaMultipla::spuntaCambiata(int r, int c)
{
    RigaVisitaMultipla &riga = m_righe[r];
    const bool spuntata = ASG_Visite->item(r, c)->checkState() == Qt::Checked;
    if (c == ColCrea) {
        riga.crea = spuntata;
    } else if (spuntata && !riga.precedente.isValid()) {
        // The row is repainted before the message, so the refused tick is already gone while the
        // user reads why. Unticking skips this branch and needs no previous date.
        riga.duplica = false;
        AggiornaRiga(r);
        Informa(u"Non è possibile duplicare la visita perchè non ne è presente una precedente dello stesso tipo."_qs);
        return;
    } else {
        riga.duplica = spuntata;
    }
    AggiornaRiga(r);
}

bool TF_VisitaNuovaMultipla::idoneitaAllaMansione() const
{
    return records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetVIS_MED_PER_IDO_MAN);
}

void TF_VisitaNuovaMultipla::ASG_VisiteDblClickCell(int r, int c)
{
    // The order matters: the range is tested before m_righe[r] is read. ColCrea is left to its
    // check box.
    if (r < 0 || r >= m_righe.size() || c == ColCrea || !CellaImpostabile(m_righe[r], c))
        return;
    // A reference, so the selection dialogs that are given a field of it work on the stored row
    // itself. Each cancelled dialog returns before the repaint at the end.
    RigaVisitaMultipla &riga = m_righe[r];
    const auto confermato = [](EsitoDialogo e) { return e == EsitoDialogo::Confermato; };
    switch (c) {
    case ColData: {
        // The row keeps its date as text, so it is parsed for the dialog; an empty or unreadable
        // text gives an invalid date.
        QDate giorno = QDate::fromString(riga.data, kFormatoDataMultipla);
        if (!confermato(ChiediData(u"Seleziona data"_qs, u"Data visita"_qs, giorno)))
            return;
        // Offered only for a valid date, so an empty one can't be spread. On yes, the loop covers
        // every row, the clicked one and the unticked ones included, and repaints each, which is
        // why it returns without the final repaint.
        if (giorno.isValid() && Chiedi(u"Vuoi riportare la data anche sulle altre visite?"_qs, {mbNo, mbSi})) {
            for (int i = 0; i < m_righe.size(); ++i) {
                m_righe[i].data = giorno.toString(kFormatoDataMultipla);
                AggiornaRiga(i);
            }
            return;
        }
        // Confirming without a valid date empties the cell instead of keeping the old date.
        riga.data = giorno.isValid() ? giorno.toString(kFormatoDataMultipla) : QString();
        break;
    }
    case ColEsame:
        if (!confermato(SelezionaEsame(u"Seleziona esame"_qs, riga.esame)))
            return;
        break;
    case ColPeriodicita:
        if (!confermato(SelezionaPeriodicita(u"Seleziona periodicità"_qs, riga.periodicita)))
            return;
        break;
    case ColTipo:
        if (!confermato(SelezionaTipoVisita(u"Seleziona Tipo Visita"_qs, riga.tipo)))
            return;
        // Type 2 is the periodic visit. With the setting on, its reason is filled in at once,
        // replacing what was there; in other cases the reason already in the row stays, even if
        // the type has changed.
        if (ConvertiDescrizioneTipoVisita(riga.tipo) == 2 && idoneitaAllaMansione())
            riga.motivo = u"idoneità alla mansione specifica"_qs;
        break;
    case ColMotivo:
        // The type's number is passed along with the reason, so ColTipo should be settled first;
        // changing it later does not reopen this choice.
        if (!confermato(SelezionaMotivazioneVisita(u"Seleziona Tipo Visita"_qs, ConvertiDescrizioneTipoVisita(riga.tipo),
                                                   riga.motivo)))
            return;
        break;
    case ColUlteriore:
        if (!confermato(ChiediTesto(u"Imposta ulteriore motivazione"_qs, u"Ult. Mot."_qs, riga.ulterioreMotivo)))
            return;
        break;
    case ColRisultato:
        // These two exams take a free text, the others a result from the selection dialog. The
        // suggestion goes into a copy: an empty AUDIOMETRIA result opens with the two zero
        // classes, and cancelling leaves the row's result empty rather than storing them.
        if (riga.esame == u"AUDIOMETRIA"_qs || riga.esame == u"SPIROMETRIA"_qs) {
            QString testo = riga.risultato;
            if (testo.isEmpty())
                testo = riga.esame == u"AUDIOMETRIA"_qs ? u"Classe Merluzzi: dx.: 0 sx.: 0"_qs : u"normale"_qs;
            if (!confermato(ChiediTesto(u"Risultato"_qs, u"Risultato"_qs, testo)))
                return;
            riga.risultato = testo;
        } else if (!confermato(SelezionaRisultato(u"Risultato"_qs, riga.risultato))) {
            return;
        }
        break;
    case ColIdoneita:
        if (!confermato(SelezionaIdoneita(u"Stato idoneità"_qs, riga.idoneita)))
            return;
        break;
    case ColNote:
        if (!confermato(ChiediTesto(u"Note"_qs, u"Note"_qs, riga.note)))
            return;
        break;
    // Reached by a settable column with no dialog of its own; nothing has changed, so there is
    // nothing to repaint.
    default:
        return;
    }
    AggiornaRiga(r);
}

void TF_VisitaNuovaMultipla::I_ConfermaClick()
{
    // All the errors are gathered and shown together, and the dialog stays open with the rows
    // intact for correction. The creation itself starts only after exec() has returned Accepted.
    const QStringList errori = ControllaRighe(m_righe, m_db);
    if (!errori.isEmpty()) {
        (void)MostraMessaggio(u"Errori occorsi nel salvataggio della scheda.\r\nVedi dettagli per maggiori "
                              "informazioni."_qs,
                              {mbOk}, TipoMessaggio::Informazioni, errori.join(u"\r\n"_qs));
        return;
    }
    accept();
}

namespace {

// One employee's batch with the progress of its rows; a failure is told.
void CreaPerDipendente(const TF_VisitaNuovaMultipla &dialogo, int azienda, int dipendente, const QString &dottore,
                       Database *db)
{
    const CursoreAttesa attesa;
    Avanzamento &avanzamento = GetAvanzamento();
    // The total is the number of rows, and the display is handed to CreaVisiteRighe below. The
    // batch for several employees counts employees instead and doesn't hand it over.
    avanzamento.Apri(int(dialogo.Righe().size()), u"Inserimento Visite"_qs);
    const EsitoVisiteRighe esito = CreaVisiteRighe(azienda, dipendente, dottore, dialogo.Righe(), false, db, &avanzamento);
    // Closed before the outcome is tested, so the display ends on failure too and is gone when the
    // error message opens.
    avanzamento.Chiudi();
    if (!esito.ok)
        (void)MostraMessaggio(kErroreCreazione + esito.errore, {mbOk}, TipoMessaggio::Informazioni);
}

} // namespace

void ApriVisitaNuovaMultiplaProtocollo(int azienda, int dipendente, const QString &dottore, QWidget *parent,
                                       Database *db)
{
    TF_VisitaNuovaMultipla dialogo(parent ? parent : QApplication::activeWindow(), db);
    // The test stops at a failed load, whose reason the dialog has already told, so exec() never
    // shows an unloaded grid.
    if (dialogo.CaricaDaProtocollo(dipendente, true, false) && dialogo.exec() == QDialog::Accepted)
        CreaPerDipendente(dialogo, azienda, dipendente, dottore, db);
}

void ApriVisitaNuovaMultiplaDefault(int azienda, int dipendente, const QString &dottore, QWidget *parent,
                                    Database *db)
{
    TF_VisitaNuovaMultipla dialogo(parent ? parent : QApplication::activeWindow(), db);
    if (dialogo.CaricaDaDefault(dipendente) && dialogo.exec() == QDialog::Accepted)
        CreaPerDipendente(dialogo, azienda, dipendente, dottore, db);
}

// False means that nothing was started: an empty list, a failed load or a cancelled dialog. True
// says only that the batches ran; failures of single employees appear in the report, not in the
// result.
bool ApriVisitaNuovaMultiplaDipendenti(int azienda, const QList<int> &dipendenti, const QString &dottore,
                                       QWidget *parent, Database *db)
{
    if (dipendenti.isEmpty())
        return false;
    TF_VisitaNuovaMultipla dialogo(parent ? parent : QApplication::activeWindow(), db);
    // Only the first employee is used to load the rows; what the user then confirms is applied to
    // every employee of the list.
    if (!dialogo.CaricaDaProtocollo(dipendenti.first(), false, true) || dialogo.exec() != QDialog::Accepted)
        return false;
    QStringList resoconto;
    bool errori = false;
    {
        // Lives until the end of this block, so it is destroyed before the closing message waits
        // for the user.
        const CursoreAttesa attesa;
        Avanzamento &avanzamento = GetAvanzamento();
        avanzamento.Apri(int(dipendenti.size()), u"Inserimento Visite per Dipendenti"_qs);
        // Built once and shared by all the passes, as company, doctor and rows are the same for
        // each employee.
        PreparazioneVisiteRighe preparazione(azienda, dottore, dialogo.Righe(), db);
        for (const int dipendente : dipendenti) {
            // A failure is noted and the loop goes on, so one employee's error doesn't keep the
            // later ones from getting their visits.
            const EsitoVisiteRighe esito = CreaVisiteRighe(preparazione, dipendente, dialogo.Righe(), true, db);
            // The name the journal of his visits read.
            const QString nome = preparazione.contesto->NomeDipendente(dipendente).trimmed();
            // Without a name, the report line starts with the employee's number, so it can still
            // be traced.
            const QString chi = nome.isEmpty() ? QString::number(dipendente) : nome;
            if (esito.ok) {
                resoconto << chi + u": visite inserite "_qs + QString::number(esito.visite.size());
            } else {
                errori = true;
                resoconto << chi + u": "_qs + esito.errore;
            }
            // One step per employee, failed or not: a list of 12 ends at 12 out of 12.
            avanzamento.Aggiorna(1);
        }
        avanzamento.Chiudi();
    }
    (void)MostraMessaggio(errori ? u"Inserimento visite terminato con errori.\r\nVedi dettagli per maggiori "
                                   "informazioni."_qs
                                 : u"Inserimento visite terminato."_qs,
                          {mbOk}, TipoMessaggio::Informazioni, resoconto.join(u"\r\n"_qs));
    return true;
}

} // namespace vorkan::forms

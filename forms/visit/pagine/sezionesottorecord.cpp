/*
 * Runs the shared behaviour of a section that edits one list of the visit through a grid. The
 * buttons lead to Aggiungi, Modifica and Cancella, which rely on the derived class for the list,
 * the dialog and the record behind a row. After a change the grid is filled again from the list,
 * then Modificata is emitted, so listeners find both up to date. The list and the visit are
 * borrowed through Imposta.
 */
#include "forms/visit/pagine/sezionesottorecord.h"

#include "core/base/notificatore.h"
#include "core/db/myrecordlist.h"
#include "core/ui/dialogobase.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/visita.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

SezioneSottorecord::SezioneSottorecord(QWidget *parent, const Testi &testi)
    : QWidget(parent)
    , m_testi(testi)
{
    m_griglia = costruzionevisita::GrigliaSottorecord(this, QString::fromUtf16(testi.griglia), testi.colonne);
    if (testi.altezzaMinima > 0)
        m_griglia->setMinimumHeight(testi.altezzaMinima);
    auto *v = new QVBoxLayout(this);
    auto *pulsanti = m_pulsanti = new QHBoxLayout;
    const std::pair<const char16_t *, QString> voci[] = {
        {testi.aggiungi, u"Nuovo"_qs}, {testi.modifica, u"Modifica"_qs}, {testi.cancella, u"Cancella"_qs}};
    for (const auto &[nome, testo] : voci)
        pulsanti->addWidget(costruzionevisita::Pulsante(this, QString::fromUtf16(nome), testo));
    pulsanti->addStretch();
    v->addLayout(pulsanti);
    v->addWidget(m_griglia, 1);
    const auto collega = [this](const char16_t *nome, void (SezioneSottorecord::*azione)()) {
        // The buttons are looked up by object name, so they must already exist and their names
        // must be unique inside the section.
        connect(findChild<QToolButton *>(QString::fromUtf16(nome)), &QToolButton::clicked, this, azione);
    };
    collega(testi.aggiungi, &SezioneSottorecord::Aggiungi);
    collega(testi.modifica, &SezioneSottorecord::Modifica);
    collega(testi.cancella, &SezioneSottorecord::Cancella);
    // The signal's row and column are dropped, and Modifica works on the current row.
    if (ModificaConDoppioClic(m_griglia))
        connect(m_griglia, &QTableWidget::cellDoubleClicked, this, &SezioneSottorecord::Modifica);
}

void SezioneSottorecord::Imposta(ListeVisita &liste, records::TR_Visita &visita)
{
    m_liste = &liste;
    m_visita = &visita;
}

void SezioneSottorecord::Mostra()
{
    if (!m_liste)
        return;
    RiempiGriglia(*m_liste);
    // Comes after the filling, so that the colours go on the cells just made.
    ColoraGrigliaVisita(m_griglia);
}

void SezioneSottorecord::AggiungiImportazioni(std::initializer_list<Importazione> importazioni)
{
    // Counting starts from the remove button. With that at index 2, three imports land at 3, 4 and
    // 5 in the order given, and the stretch moves to 6.
    int dopo = m_pulsanti->indexOf(findChild<QToolButton *>(QString::fromUtf16(m_testi.cancella)));
    for (const Importazione &i : importazioni) {
        QToolButton *b = core::CreaPulsanteRapido(this, QString::fromUtf16(i.nome), u"..."_qs);
        b->setText(QString::fromUtf16(i.testo));
        m_pulsanti->insertWidget(++dopo, b);
        const FonteImportazione fonte = i.fonte;
        connect(b, &QToolButton::clicked, this, [this, fonte] { emit ImportazioneRichiesta(fonte); });
    }
}

int SezioneSottorecord::CodiceVisita() const { return m_visita ? m_visita->GetCOD_VIS() : 0; }
int SezioneSottorecord::CodiceAzienda() const { return m_visita ? m_visita->GetCOD_AZI() : 0; }

// With no current row Qt gives -1, which is refused here, so the derived search receives only rows
// that exist.
core::TMyRecord *SezioneSottorecord::recordDellaRiga(int riga, bool modifica)
{
    if (!m_liste || riga < 0 || riga >= m_griglia->rowCount())
        return nullptr;
    return RecordDellaRiga(*m_liste, riga, modifica);
}

void SezioneSottorecord::Aggiungi()
{
    if (!m_liste || !PuoAggiungere())
        return;
    core::TMyRecordList &lista = Lista(*m_liste);
    // The record belongs to this method until the dialog is confirmed. On cancel it is destroyed
    // here and the list never sees it.
    std::unique_ptr<core::TMyRecord> record = NuovoRecord(lista.GetDatabase(), CodiceVisita(), CodiceAzienda());
    if (!DialogoSottorecord(*record, true))
        return;
    lista.Aggiungi(std::move(record));
    Mostra();
    emit Modificata();
}

void SezioneSottorecord::Modifica()
{
    core::TMyRecord *record = recordDellaRiga(m_griglia->currentRow(), true);
    if (!record) {
        core::Informa(QString::fromUtf16(m_testi.nessunoModifica));
        return;
    }
    record->SetStato(core::tstrUpdate);
    if (!DialogoSottorecord(*record, false))
        return;
    Mostra();
    emit Modificata();
}

void SezioneSottorecord::Cancella()
{
    // The row number is read once and used for both searches, so the question and the removal
    // concern the same row.
    const int riga = m_griglia->currentRow();
    // The row must show a record before anything is asked; the search runs again after the
    // question, on the list as it is then.
    if (!recordDellaRiga(riga, false)) {
        core::Informa(QString::fromUtf16(m_testi.nessunoCancella));
        return;
    }
    if (core::MostraMessaggio(QString::fromUtf16(m_testi.domanda), {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // The search leaves the list's cursor on the record.
    if (recordDellaRiga(riga, false))
        Lista(*m_liste).EliminaCorrente();
    Mostra();
    emit Modificata();
}

} // namespace vorkan::forms

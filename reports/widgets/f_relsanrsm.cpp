/*
 * Shows the values of the anonymous RSM health report in editable fields and fills the PDF form
 * with what the fields then contain. The constructor builds one field per value and remembers it
 * in two parallel lists; CaricaDati puts in the values, and GeneraPdf pairs the form's field names
 * with the edited texts. Corrections live only in the fields and never go back to the data object.
 * CaricaDati must run before the window is shown, or the fields are empty.
 */
#include "reports/widgets/f_relsanrsm.h"

#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "documents/output/office/anteprima.h"
#include "statutory/pdfrelazioneanonima.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace vorkan::reports {

using statutory::CampoRelazioneRsm;
using statutory::VoceRelazioneRsm;

TF_RelSanRsm::TF_RelSanRsm(int azienda, const statutory::TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                           const QDate &sopralluogo, QWidget *parent)
    : QDialog(parent)
    , m_azienda(azienda)
    , m_dati(dati)
    , m_righe(righe)
    , m_sopralluogo(sopralluogo)
{
    setObjectName(u"F_RelSanRsm"_qs);
    setWindowTitle(u"Relazione Sanitaria RSM"_qs);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_qs);
    // Indexed by the item's scheda, which must therefore be 0, 1 or 2; the tab titles count from
    // 1.
    QGridLayout *griglie[3];
    for (int s = 0; s < 3; ++s) {
        auto *area = new QScrollArea(PageControl1);
        area->setWidgetResizable(true);
        // The labels wrap, so the page scrolls only down.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *pagina = new QWidget(area);
        griglie[s] = new QGridLayout(pagina);
        area->setWidget(pagina);
        PageControl1->addTab(area, u"Scheda "_qs + QString::number(s + 1));
    }
    // The layout only: the values come with CaricaDati.
    bool coppiaPrima = false;
    for (const VoceRelazioneRsm &v : statutory::VociRelazioneSanitariaRsm(m_dati, m_sopralluogo)) {
        QGridLayout *g = griglie[v.scheda];
        QWidget *pagina = g->parentWidget();
        if (!v.sezione.isEmpty()) {
            auto *titolo = new QLabel(v.sezione, pagina);
            QFont f = titolo->font();
            f.setBold(true);
            titolo->setFont(f);
            g->addWidget(titolo, g->rowCount(), 0, 1, 3);
            coppiaPrima = false;
        }
        // An item with two fields is a male and female pair. The column headings appear once above
        // a run of pairs: for pair, pair, single, pair they come before the first and the last. A
        // section title also ends a run.
        const bool coppia = v.campi.size() == 2;
        if (coppia && !coppiaPrima) {
            // The row is taken once for both headings, since adding the first one already raises
            // rowCount().
            const int riga = g->rowCount();
            g->addWidget(new QLabel(u"MASCHI"_qs, pagina), riga, 1);
            g->addWidget(new QLabel(u"FEMMINE"_qs, pagina), riga, 2);
        }
        coppiaPrima = coppia;
        const int riga = g->rowCount();
        auto *etichetta = new QLabel(v.etichetta, pagina);
        etichetta->setWordWrap(true);
        g->addWidget(etichetta, riga, 0);
        for (qsizetype i = 0; i < v.campi.size(); ++i) {
            auto *e = new QLineEdit(pagina);
            e->setObjectName(v.campi[i].campo);
            // A lone field spans both value columns, so it lines up with the pairs.
            g->addWidget(e, riga, 1 + int(i), 1, coppia ? 1 : 2);
            // m_campi and m_edit grow together: the same index means the same value in both, and
            // CaricaDati and GeneraPdf depend on it.
            m_campi.append(v.campi[i]);
            m_edit.append(e);
        }
    }
    for (QGridLayout *g : griglie) {
        g->setColumnStretch(0, 3);
        // The stretch goes to an empty row after the last one, which keeps the rows together at
        // the top of a tall page.
        g->setRowStretch(g->rowCount(), 1);
    }
    I_PDF = core::CreaPulsanteRapido(this, u"I_PDF"_qs, u"&PDF"_qs);
    I_PDF->setToolTip(u"Genera documento PDF"_qs);
    I_Esci = core::CreaPulsanteRapido(this, u"I_Esci"_qs, u"&Esci"_qs);
    connect(I_PDF, &QToolButton::clicked, this, &TF_RelSanRsm::GeneraPdf);
    connect(I_Esci, &QToolButton::clicked, this, &QDialog::reject);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(I_PDF);
    pulsanti->addWidget(I_Esci);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(PageControl1);
    principale->addLayout(pulsanti);
    resize(760, 640);
}

// Walks the items in the constructor's order, so the list must have the same fields as then; only
// the values may differ. Calling it again overwrites corrections and can add the message a second
// time.
void TF_RelSanRsm::CaricaDati()
{
    qsizetype i = 0;
    for (const VoceRelazioneRsm &v : statutory::VociRelazioneSanitariaRsm(m_dati, m_sopralluogo))
        for (const CampoRelazioneRsm &c : v.campi)
            m_edit[i++]->setText(c.valore);
    if (statutory::GiudiziNonDefinitiRsm(m_dati))
        m_righe.append(u"Trovati dipendenti con stato idoneità non definito."_qs);
}

// Leaves the window open on success as well, so the user can correct a value and produce the form
// again.
void TF_RelSanRsm::GeneraPdf()
{
    QList<std::pair<QString, QString>> valori;
    for (qsizetype i = 0; i < m_campi.size(); ++i)
        valori.append({m_campi[i].nomePdf, m_edit[i]->text()});
    QString errore;
    const QString risultato = statutory::GeneraPdfRelazioneAnonima(m_azienda, m_dati.Anno, valori, errore, m_righe);
    // An empty path is the sign of failure, and errore then holds the text to show.
    if (risultato.isEmpty()) {
        core::Informa(errore);
        return;
    }
    documents::AnteprimaDocumento(risultato, core::TipoFormatoDoc::Pdf, core::TipologiaUltimoFile::Azienda, m_azienda);
}

int ApriRelazioneSanitariaRsm(int azienda, const statutory::TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                              const QDate &sopralluogo)
{
    const auto finestra = std::make_unique<TF_RelSanRsm>(azienda, dati, righe, sopralluogo);
    finestra->CaricaDati();
    finestra->exec();
    return 0;
}

} // namespace vorkan::reports

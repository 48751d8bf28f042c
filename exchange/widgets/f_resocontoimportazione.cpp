#include "exchange/widgets/f_resocontoimportazione.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "exchange/riepilogo.h"
#include "exchange/widgets/documentogriglia.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::exchange {

namespace {

constexpr int kRigaDettaglio = 6;

} // namespace

TF_ResocontoImportazionePortatileFisso::TF_ResocontoImportazionePortatileFisso(const RiepilogoImportazione &riepilogo,
                                                                               const QString &dettaglio,
                                                                               bool tracciaModifiche, QWidget *parent)
    : core::DialogoBase(parent)
    , m_traccia(tracciaModifiche)
{
    setObjectName(u"F_ResocontoImportazionePortatileFisso"_qs);
    setWindowTitle(u"Resoconto importazione (da PORTATILE a FISSO)"_qs);
    setStyleSheet(u"QDialog { background: white; }"_qs);

    auto *pannello = new QWidget(this);
    auto *pulsanti = new QHBoxLayout(pannello);
    PSB_ApriInWord = core::CreaPulsanteRapido(pannello, u"PSB_ApriInWord"_qs, u"&Apri in Word"_qs);
    PSB_ApriInExcel = core::CreaPulsanteRapido(pannello, u"PSB_ApriInExcel"_qs, u"Apri in E&xcel"_qs);
    PSB_Esci = core::CreaPulsanteRapido(pannello, u"PSB_Esci"_qs, u"E&sci"_qs);
    for (QToolButton *b : {PSB_ApriInWord, PSB_ApriInExcel})
        b->setEnabled(core::GetGriglieUfficio() != nullptr);
    pulsanti->addWidget(PSB_ApriInWord);
    pulsanti->addWidget(PSB_ApriInExcel);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);

    ASG_Dati = core::CreaControllo<QTableView>(this, u"ASG_Dati"_qs);
    ASG_Dati->setModel(&m_griglia);
    ASG_Dati->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Dati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Dati->verticalHeader()->hide();
    ASG_Dati->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pannello);
    layout->addWidget(ASG_Dati, 1);

    RiempiGriglia(riepilogo, dettaglio);
    resize(640, 420);

    connect(PSB_ApriInWord, &QToolButton::clicked, this, &TF_ResocontoImportazionePortatileFisso::PSB_ApriInWordClick);
    connect(PSB_ApriInExcel, &QToolButton::clicked, this,
            &TF_ResocontoImportazionePortatileFisso::PSB_ApriInExcelClick);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

void TF_ResocontoImportazionePortatileFisso::RiempiGriglia(const RiepilogoImportazione &riepilogo,
                                                           const QString &dettaglio)
{
    using R = RiepilogoImportazione;
    m_griglia.ImpostaIntestazione({}, {QString(), u"Inserite/i"_qs, u"Aggiornate/i"_qs, u"In Conflitto"_qs, QString()});
    while (m_griglia.rowCount() < 7)
        m_griglia.AggiungiRiga();
    QFont grassetto = ASG_Dati->font();
    grassetto.setBold(true);
    static constexpr const char16_t *nomi[R::NumeroEntita] = {u"Aziende", u"Reparti", u"Dipendenti", u"Visite"};
    for (int e = 0; e < R::NumeroEntita; ++e) {
        m_griglia.ImpostaTesto(e, 0, QString::fromUtf16(nomi[e]));
        for (int k = 0; k < R::NumeroEsiti; ++k) {
            const int conta = riepilogo.Conta(R::Entita(e), R::Esito(k));
            m_griglia.ImpostaTesto(e, k + 1, QString::number(conta));
            m_griglia.ImpostaDato(e, k + 1, Qt::TextAlignmentRole, int(Qt::AlignCenter));
            // What happened stands out.
            if (conta > 0) {
                m_griglia.ImpostaDato(e, k + 1, Qt::FontRole, grassetto);
                m_griglia.ImpostaDato(e, k + 1, Qt::BackgroundRole, QBrush(Qt::yellow));
            }
        }
    }
    m_griglia.ImpostaTesto(kRigaDettaglio - 1, 0, u"Dettaglio"_qs);
    m_griglia.ImpostaTesto(kRigaDettaglio, 0, dettaglio);
    for (int r = 0; r < kRigaDettaglio; ++r)
        m_griglia.ImpostaDato(r, 0, Qt::FontRole, grassetto);

    const int larghezze[] = {141, 94, 94, 94, 180};
    for (int c = 0; c < 5; ++c)
        ASG_Dati->setColumnWidth(c, larghezze[c]);
    ASG_Dati->setSpan(kRigaDettaglio, 0, 1, 5);
    ASG_Dati->resizeRowToContents(kRigaDettaglio);
    ASG_Dati->setColumnHidden(3, !m_traccia);
}

void TF_ResocontoImportazionePortatileFisso::PSB_ApriInWordClick()
{
    MostraGrigliaInDocumento(
        m_griglia, u"Importazione portatile verso fisso "_qs + core::Adesso().toString(u"yyyy MM dd hh mm ss"_qs));
}

void TF_ResocontoImportazionePortatileFisso::PSB_ApriInExcelClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    (void)griglie->EsportaGrigliaExcel(m_griglia, {0}, {}, true, [this] {
        return core::ScegliFileDaSalvare(this, u"Salva in Excel"_qs, core::GetCartellaDesktop(),
                                         u"Cartella di Excel (*.xlsx)"_qs, u"xlsx"_qs);
    });
}

void MostraResoconto(const RiepilogoImportazione &riepilogo, const QString &dettaglio, QWidget *parent)
{
    TF_ResocontoImportazionePortatileFisso finestra(riepilogo, dettaglio, core::IsClienteVerdesca(), parent);
    finestra.exec();
}

} // namespace vorkan::exchange

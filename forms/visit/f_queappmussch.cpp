#include "forms/visit/f_queappmussch.h"

#include "core/ui/ml_controlli.h"
#include "records/exams/vis_quemussch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using Qms = records::TR_Vis_QueMusSch;

struct RegioneQMS {
    const char16_t *stem; // of the boxes' names
    const char16_t *didascalia;
    int Qms::*fastidio;
    int Qms::*impedimento;
    int Qms::*ultimi7;
    bool lato; // the 12-month answer is a side
};

constexpr RegioneQMS kRegioniQMS[] = {
    {u"Col", u"1. COLLO", &Qms::COL_FAS, &Qms::COL_IMP, &Qms::COL_U7G, false},
    {u"Spa", u"2. SPALLE", &Qms::SPA_FAS, &Qms::SPA_IMP, &Qms::SPA_U7G, true},
    {u"Gom", u"3. GOMITI", &Qms::GOM_FAS, &Qms::GOM_IMP, &Qms::GOM_U7G, true},
    {u"Pol", u"4. POLSO/MANO", &Qms::POL_FAS, &Qms::POL_IMP, &Qms::POL_U7G, true},
    {u"Dor", u"5. REGIONE DORSALE", &Qms::DOR_FAS, &Qms::DOR_IMP, &Qms::DOR_U7G, false},
    {u"Lom", u"6. REGIONE LOMBARE", &Qms::LOM_FAS, &Qms::LOM_IMP, &Qms::LOM_U7G, false},
    {u"Cos", u"7. UNA O ENTRAMBE LE ANCHE/COSCE", &Qms::COS_FAS, &Qms::COS_IMP, &Qms::COS_U7G, false},
    {u"Gin", u"8. UNA O ENTRAMBE LE GINOCCHIA", &Qms::GIN_FAS, &Qms::GIN_IMP, &Qms::GIN_U7G, false},
    {u"Cav", u"9. UNA O ENTRAMBE LE CAVIGLIE/PIEDI", &Qms::CAV_FAS, &Qms::CAV_IMP, &Qms::CAV_U7G, false},
};

// The question's part of the boxes' names.
constexpr const char16_t *kDomande[] = {u"12Mesi", u"12MImpAtt", u"7GG"};

constexpr const char16_t *kSuffissi[] = {u"_NO", u"_SI", u"_SIDX", u"_SISX", u"_SIEN"};

QString Didascalia(const QString &suffisso)
{
    if (suffisso == u"_NO")
        return u"No"_qs;
    if (suffisso == u"_SI")
        return u"Sì"_qs;
    if (suffisso == u"_SIDX")
        return u"Sì Dx"_qs;
    if (suffisso == u"_SISX")
        return u"Sì Sx"_qs;
    return u"Sì Entrambe"_qs;
}

// The suffixes of a group's boxes: two for a three-state answer, four for a side.
QStringList Suffissi(bool lato)
{
    return lato ? QStringList{u"_NO"_qs, u"_SIDX"_qs, u"_SISX"_qs, u"_SIEN"_qs} : QStringList{u"_NO"_qs, u"_SI"_qs};
}

QString NomeCasella(const RegioneQMS &r, int domanda, const QString &suffisso)
{
    return u"MLChB_"_qs + QString::fromUtf16(r.stem) + QString::fromUtf16(kDomande[domanda]) + suffisso;
}

} // namespace

TF_QueAppMusSch::TF_QueAppMusSch(QWidget *parent)
    : TF_ModuloVisita(parent, u"Questionario Apparato Muscolo Scheletrico"_qs, true)
    , SB_QueMusSch_TuttiNo(core::CreaPulsanteRapido(this, u"SB_QueMusSch_TuttiNo"_qs, u"NO"_qs))
    , MLM_Conclusioni(core::CreaControllo<core::TML_Memo>(this, u"MLM_Conclusioni"_qs))
{
    SB_QueMusSch_TuttiNo->setToolTip(u"Valori di Default (tutti NO)"_qs);
    connect(SB_QueMusSch_TuttiNo, &QToolButton::clicked, this, &TF_QueAppMusSch::SB_QueMusSch_TuttiNoClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_QueAppMusSch::PSB_StampaClick);

    auto *contenuto = new QWidget;
    auto *griglia = new QGridLayout(contenuto);
    const QString titoli[] = {
        u"Nel corso degli ultimi 12 mesi hai mai avuto disturbi (fastidio, indolenzimento o dolore) a livello delle "
        u"seguenti regioni del corpo:"_qs,
        u"Durante gli ultimi 12 mesi, i tuoi disturbi muscolo scheletrici ti hanno mai impedito di svolgere le tue "
        u"normali attività sia a casa che fuori?"_qs,
        u"Questi disturbi si sono manifestati negli ultimi 7 giorni?"_qs,
    };
    griglia->addWidget(SB_QueMusSch_TuttiNo, 1, 0, Qt::AlignLeft);
    auto *nota = core::CreaEtichetta(
        contenuto, u"L_Nota"_qs, u"COMPILA QUESTE INFORMAZIONI SOLO SE HAI RISPOSTO SI' NELLA COLONNA DI SINISTRA"_qs);
    griglia->addWidget(nota, 0, 2, 1, 2, Qt::AlignCenter);
    for (int d = 0; d < 3; ++d) {
        auto *titolo = core::CreaEtichetta(contenuto, u"L_Domanda%1"_qs.arg(d + 1), titoli[d]);
        titolo->setWordWrap(true);
        griglia->addWidget(titolo, 1, d + 1);
    }
    for (int i = 0; i < int(std::size(kRegioniQMS)); ++i) {
        const RegioneQMS &r = kRegioniQMS[i];
        griglia->addWidget(core::CreaEtichetta(contenuto, u"L_"_qs + QString::fromUtf16(r.stem),
                                               QString::fromUtf16(r.didascalia) + QString(20, u'_')),
                           i + 2, 0);
        for (int d = 0; d < 3; ++d) {
            auto *riga = new QHBoxLayout;
            for (const QString &s : Suffissi(d == 0 && r.lato)) {
                auto *c = core::CreaControllo<core::TML_CheckBox>(contenuto, NomeCasella(r, d, s));
                c->setText(Didascalia(s));
                connect(c, &QCheckBox::toggled, this, [this, c] { CtrlQMS(c); });
                riga->addWidget(c);
            }
            riga->addStretch();
            griglia->addLayout(riga, i + 2, d + 1);
        }
    }
    const int ultima = int(std::size(kRegioniQMS)) + 2;
    griglia->addWidget(core::CreaEtichetta(contenuto, u"L_Conclusioni"_qs, u"Conclusioni"_qs), ultima, 0);
    griglia->addWidget(MLM_Conclusioni, ultima + 1, 0, 1, 4);
    Disponi(contenuto);
    resize(1000, 600);
}

void TF_QueAppMusSch::ImpostaParametri(records::TR_Vis_QueMusSch &record, int dipendente, const QDate &dataVisita)
{
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_QueAppMusSch::CtrlQMS(QCheckBox *casella)
{
    if (!casella->isChecked())
        return;
    const QString nome = casella->objectName();
    QString suffisso;
    if (nome.endsWith(u"_SI") || nome.endsWith(u"_NO"))
        suffisso = nome.right(3);
    else if (nome.endsWith(u"_SIDX") || nome.endsWith(u"_SISX") || nome.endsWith(u"_SIEN"))
        suffisso = nome.right(5);
    else
        return;
    const QString radice = nome.left(nome.size() - suffisso.size());
    for (const char16_t *s : kSuffissi) {
        const QString altro = QString::fromUtf16(s);
        if (altro == suffisso)
            continue;
        if (auto *c = findChild<QCheckBox *>(radice + altro))
            c->setChecked(false);
    }
}

void TF_QueAppMusSch::SB_QueMusSch_TuttiNoClick()
{
    for (const RegioneQMS &r : kRegioniQMS)
        findChild<QCheckBox *>(NomeCasella(r, 0, u"_NO"_qs))->setChecked(true);
}

void TF_QueAppMusSch::CaricaDatiAVideo()
{
    const Qms &rec = *m_record;
    for (const RegioneQMS &r : kRegioniQMS) {
        int Qms::*const colonne[] = {r.fastidio, r.impedimento, r.ultimi7};
        for (int d = 0; d < 3; ++d) {
            const int valore = rec.*colonne[d];
            const bool lato = d == 0 && r.lato;
            for (const QString &s : Suffissi(lato)) {
                const int suo = lato ? int(Suffissi(true).indexOf(s)) : (s == u"_NO" ? 2 : 1);
                findChild<QCheckBox *>(NomeCasella(r, d, s))->setChecked(valore == suo);
            }
        }
    }
    ImpostaTestoMemo(MLM_Conclusioni, rec.CONCLUS);
}

void TF_QueAppMusSch::SalvaIn(records::TR_Vis_QueMusSch &rec) const
{
    for (const RegioneQMS &r : kRegioniQMS) {
        int Qms::*const colonne[] = {r.fastidio, r.impedimento, r.ultimi7};
        for (int d = 0; d < 3; ++d) {
            const bool lato = d == 0 && r.lato;
            const QStringList suffissi = Suffissi(lato);
            int spuntata = -1;
            for (int i = 0; i < suffissi.size() && spuntata < 0; ++i)
                if (findChild<QCheckBox *>(NomeCasella(r, d, suffissi[i]))->isChecked())
                    spuntata = i;
            if (lato) {
                // A side group with no answer keeps the record's value (a stored "R" too).
                if (spuntata >= 0)
                    rec.*colonne[d] = spuntata;
            } else {
                rec.*colonne[d] = spuntata == 0 ? 2 : spuntata == 1 ? 1 : 0;
            }
        }
    }
    rec.CONCLUS = TestoMemo(MLM_Conclusioni);
}

void TF_QueAppMusSch::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_QueAppMusSch::ControllaDati() const
{
    return TestoTroppoLungo(*m_record, [this](Qms &prova) { SalvaIn(prova); });
}

void TF_QueAppMusSch::PSB_StampaClick() { StampaDocumento(87, *m_record); }

bool ApriQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch &record, int dipendente, QString &risultato,
                                        const QDate &dataVisita, QWidget *parent)
{
    TF_QueAppMusSch finestra(parent);
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    if (RisultatoDaConclusioni())
        risultato = TestoMemo(finestra.MLM_Conclusioni).trimmed();
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms

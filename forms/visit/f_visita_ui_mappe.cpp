#include "forms/visit/f_visita.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <QLabel>
#include <QRegularExpression>

namespace vorkan::forms {

namespace {

using namespace costruzionevisita;

// The captions the users know; a control without one is labelled by its name.
const QHash<QString, QString> &Didascalie()
{
    static const QHash<QString, QString> d{
        {u"MLChB_Fatturabile"_qs, u"Da Fatturare"_qs},
        {u"MLCHB_NoScadenziario"_qs, u"Non considerare per lo scadenziario"_qs},
        {u"MLChB_IsAlterato"_qs, u"Evidenzia se alterato"_qs},
        {u"MLCHB_ConsideraAllegato3B"_qs, u"Considera per allegato 3B"_qs},
        {u"MLChB_EspPre"_qs, u"Esposizione precedenti"_qs},
        {u"MLE_AttMot"_qs, u"Attività motoria"_qs},
        {u"MLE_PorFruVer"_qs, u"Porzioni frutta e verdura"_qs},
        {u"MLE_DettDroghe"_qs, u"Dettaglio droghe"_qs},
        {u"MLM_Farmaci"_qs, u"Farmaci"_qs},
        {u"MLChB_Asmigene"_qs, u"Asmogene"_qs},
        {u"MLChB_Rinocongiuntiviti"_qs, u"Rinocongiuntiviti"_qs},
        {u"MLChB_Dermatologiche"_qs, u"Dermatologiche"_qs},
        {u"MLE_DesDisEle"_qs, u"Descrizione"_qs},
        {u"M_EsaIntRic"_qs, u"Esami integrativi richiesti"_qs},
        {u"MLDT_DataEsaIntScad"_qs, u"Scadenza esami integrativi"_qs},
        {u"MLChB_EsaIntEseguiti"_qs, u"Eseguiti"_qs},
        {u"MLChB_AccSanTox"_qs, u"Accertamenti sanitari tossicodipendenza"_qs},
        {u"MLChB_IdoTox"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoTox"_qs, u"Non idoneo"_qs},
        {u"MLE_GgNonIdoTox"_qs, u"Giorni non idoneità"_qs},
        {u"MLChB_AccSanAlcol"_qs, u"Accertamenti sanitari alcol"_qs},
        {u"MLChB_IdoAlcol"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoAlcol"_qs, u"Non idoneo"_qs},
        {u"MLM_NoteAudit"_qs, u"Note"_qs},
        {u"MLDTE_DatDroLab"_qs, u"Data laboratorio"_qs},
        {u"MLE_DroLab"_qs, u"Laboratorio"_qs},
        {u"MLE_AlcNonIdoMan"_qs, u"NON Idoneo alla mansione specifica"_qs},
        {u"MLChB_IrradiazioneEsterna"_qs, u"Irradiazione esterna"_qs},
        {u"RB_IrradiazioneEsternaCorpoIntero"_qs, u"Corpo intero"_qs},
        {u"RB_IrradiazioneEsternaPartiDelCorpo"_qs, u"Parti del corpo"_qs},
        {u"MLChB_IrradiazioneInterna"_qs, u"Irradiazione interna"_qs},
        {u"RB_Classificazione_A"_qs, u"A"_qs},
        {u"RB_Classificazione_B"_qs, u"B"_qs},
        {u"MLChB_EsposizioniPrecedentiRI"_qs, u"Esposizioni precedenti"_qs},
        {u"MLCB_IdoneitaRI"_qs, u"Giudizio di idoneità"_qs},
    };
    return d;
}

QString Didascalia(const QString &nome)
{
    if (const auto i = Didascalie().constFind(nome); i != Didascalie().constEnd())
        return *i;
    QString testo = nome.mid(nome.indexOf(u'_') + 1);
    testo.replace(QRegularExpression(u"([a-z])([A-Z])"_qs), u"\\1 \\2"_qs);
    testo.replace(u'_', u' ');
    return testo;
}

QWidget *NuovoControllo(const QString &nome, RegolaCampo regola, QWidget *padre)
{
    if (nome.startsWith(u"MLChB_"_qs, Qt::CaseInsensitive)) {
        auto *c = new core::TML_CheckBox(padre);
        c->setText(Didascalia(nome));
        return c;
    }
    if (nome.startsWith(u"RB_"_qs)) {
        auto *r = new core::TML_RadioButton(Didascalia(nome), padre);
        return r;
    }
    if (nome.startsWith(u"MLCB_"_qs))
        return new core::TML_ComboBox(padre);
    if (regola == RegolaCampo::Data) {
        auto *d = new core::TML_DTEdit(padre);
        // An empty date is a value of these fields, stored as none.
        d->SetConDateNulle(true);
        return d;
    }
    if (nome.startsWith(u"MLM_"_qs) || nome.startsWith(u"M_"_qs)) {
        auto *m = new core::TML_Memo(padre);
        m->setMaximumHeight(80);
        return m;
    }
    return new core::TML_Edit(padre);
}

} // namespace

void TF_Visita::creaControlliMappe()
{
    // The page of the map rows whose controls the layout does not build yet.
    const auto pagina = [this](const CampoVisita &c) -> QWidget * {
        const std::u16string_view tabella(c.tabella);
        switch (c.gruppo) {
        case GruppoCampi::Generale: return ui.TS_DatiVisita;
        case GruppoCampi::EsameObiettivoNuovo: return ui.TS_EsameObiettivoNew;
        case GruppoCampi::Audit: return ui.TS_Audit;
        case GruppoCampi::EsitiAll3b: return ui.TS_DatiVisita;
        case GruppoCampi::RadiazioniIonizzanti: return ui.TS_RadiazioniIonizzanti;
        default: break;
        }
        if (tabella == u"VIS_ANAM_PER")
            return ui.TS_VisAnamnesiPersonale;
        if (tabella == u"VIS_TOX_ALC")
            return ui.TS_IdoAlcolDroghe;
        return ui.TS_VisMedGenerale;
    };
    QHash<QWidget *, QFormLayout *> moduli;
    for (const CampoVisita &c : CampiVisita()) {
        QWidget *p = pagina(c);
        QHBoxLayout *riga = nullptr;
        QWidget *contenitore = nullptr;
        for (const char16_t *n : c.controlli) {
            if (!n)
                continue;
            const QString nome = QString::fromUtf16(n);
            if (findChild<QWidget *>(nome))
                continue;
            if (!moduli.contains(p)) {
                auto *box = new QWidget(p);
                box->setObjectName(p->objectName() + u"_Campi"_qs);
                auto *form = new QFormLayout(box);
                if (auto *v = qobject_cast<QBoxLayout *>(p->layout()))
                    v->insertWidget(v->count() > 0 ? v->count() - 1 : 0, box);
                else if (p->layout())
                    p->layout()->addWidget(box);
                else
                    (new QVBoxLayout(p))->addWidget(box);
                moduli.insert(p, form);
            }
            QFormLayout *form = moduli.value(p);
            // The boxes of one row share a line, radio buttons one exclusive group.
            if (!contenitore) {
                contenitore = new QWidget(form->parentWidget());
                riga = new QHBoxLayout(contenitore);
                riga->setContentsMargins(0, 0, 0, 0);
                const bool casella = nome.startsWith(u"MLChB_"_qs, Qt::CaseInsensitive) || nome.startsWith(u"RB_"_qs);
                if (casella)
                    form->addRow(QString(), contenitore);
                else
                    form->addRow(Didascalia(nome), contenitore);
            }
            QWidget *w = NuovoControllo(nome, c.regola, contenitore);
            w->setObjectName(nome);
            riga->addWidget(w);
        }
        if (riga)
            riga->addStretch(1);
    }
    // The visit's carcinogens, below its risks and protections.
    if (!findChild<QTableWidget *>(u"ASG_Cancerogeni"_qs)) {
        auto *griglia = new QTableWidget(0, 7, ui.TS_VisRischiProtezioni);
        griglia->setObjectName(u"ASG_Cancerogeni"_qs);
        griglia->setHorizontalHeaderLabels({u"Sostanza"_qs, u"CAS"_qs, u"Tipo"_qs, u"U.M.E."_qs, u"Val.E."_qs,
                                            u"U.M.T."_qs, u"Val.T."_qs});
        griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
        griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
        griglia->verticalHeader()->hide();
        griglia->horizontalHeader()->setStretchLastSection(true);
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_VisRischiProtezioni->layout()))
            v->addWidget(griglia);
        else
            (new QVBoxLayout(ui.TS_VisRischiProtezioni))->addWidget(griglia);
    }
    // The spirometry curve of the instrument program.
    if (!findChild<QLabel *>(u"I_FVC_WinSpiroPro"_qs)) {
        auto *curva = new QLabel(ui.TS_Spirometria);
        curva->setObjectName(u"I_FVC_WinSpiroPro"_qs);
        curva->setMinimumSize(240, 180);
        curva->setScaledContents(true);
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_Spirometria->layout()))
            v->insertWidget(std::max(0, v->count() - 1), curva);
    }
    if (auto *idoneita = findChild<QComboBox *>(u"MLCB_IdoneitaRI"_qs); idoneita && idoneita->count() == 0) {
        idoneita->addItem(QString(), 0);
        idoneita->addItem(u"Idoneo"_qs, 1);
        idoneita->addItem(u"Idoneo con le seguenti condizioni"_qs, 2);
        idoneita->addItem(u"Non idoneo"_qs, 3);
        idoneita->setCurrentIndex(-1);
    }
}

} // namespace vorkan::forms

#include "forms/visit/f_visita.h"
#include "forms/visit/tests/campimodulidiprova.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_vismed_droghe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

using namespace vorkan;

class CampiModuliPagine : public test::ProvaVisita
{ };

namespace {

// The page that shows a module with a field table, and the checks over that table.
struct PaginaModulo {
    const char16_t *pagina;
    std::function<void(const QWidget &)> controlla;
    std::function<QStringList()> nominati;
    std::function<QStringList()> didascalie;
};

// `sezione`: the page shows only that group of the table's rows; -1 all of them.
template<class R> PaginaModulo Pagina(const char16_t *pagina, int sezione = -1)
{
    const auto suPagina = [sezione](const auto &campo) { return sezione < 0 || campo.controllo.sezione == sezione; };
    return {pagina, [sezione](const QWidget &p) { test::ControllaCampi<R>(p, sezione); },
            [suPagina] {
                QStringList nomi;
                for (const auto &campo : R::Campi())
                    if (suPagina(campo))
                        nomi << records::NomiControlli(campo.controllo);
                return nomi;
            },
            [suPagina] {
                QStringList testi;
                for (const auto &campo : R::Campi())
                    if (campo.controllo.didascalia && suPagina(campo))
                        testi << QString::fromUtf16(campo.controllo.didascalia);
                return testi;
            }};
}

} // namespace

// The page that shows the module, not only the window: a control of the same name on
// another page would be filled with the answer the user never sees. Its fields are all
// the table's rows, with the table's captions.
TEST_F(CampiModuliPagine, EveryRowNamesAControlOfItsPage)
{
    forms::TF_Visita f(nullptr, db());
    for (const PaginaModulo &m : {Pagina<records::TR_Vis_Dis_Nasali>(u"TS_QuestDistNasali"),
                                  Pagina<records::TR_Vis_Ceca>(u"TS_CECA"), Pagina<records::TR_Vis_Covid>(u"TS_Covid"),
                                  Pagina<records::TR_Vis_QueLavNot>(u"TS_QueLavNot"),
                                  Pagina<records::TR_Vis_Sonno_Osas>(u"TS_Sonno_Osas"),
                                  Pagina<records::TR_Vis_MatriceWest>(u"TS_MatriceWest"),
                                  Pagina<records::TR_Vis_Questionario_AGE>(u"TS_Quest_AGE"),
                                  Pagina<records::TR_Vis_Vestibolare>(u"TS_Vestibolare"),
                                  Pagina<records::TR_Vis_Audit>(u"TS_Audit"),
                                  Pagina<records::TR_Vis_Questionario_VDT>(
                                      u"TS_Quest_VDT", records::TR_Vis_Questionario_VDT::SezionePagina),
                                  Pagina<records::TR_Vis_Questionario_VDT>(
                                      u"TS_Valutazione_Ergoftalmologica",
                                      records::TR_Vis_Questionario_VDT::SezioneValutazioneErgoftalmologica)}) {
        SCOPED_TRACE(QString::fromUtf16(m.pagina).toStdString());
        const QWidget &pagina = *test::Controllo<QWidget>(f, QString::fromUtf16(m.pagina));
        m.controlla(pagina);
        // A field of the page that no row names is one whose row was renamed away from it:
        // shown, never stored.
        const QStringList nominati = m.nominati();
        for (const QWidget *w : pagina.findChildren<QWidget *>()) {
            const bool campo = qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
                || qobject_cast<const QPlainTextEdit *>(w)
                || (qobject_cast<const QAbstractButton *>(w) && static_cast<const QAbstractButton *>(w)->isCheckable());
            // An editable list's own edit has no name.
            if (campo && !w->objectName().isEmpty()) {
                EXPECT_TRUE(nominati.contains(w->objectName())) << w->objectName().toStdString();
            }
        }
        QStringList etichette;
        for (const QLabel *l : pagina.findChildren<QLabel *>())
            etichette << l->text();
        // A row's only box carries its caption.
        for (const QAbstractButton *b : pagina.findChildren<QAbstractButton *>())
            etichette << b->text();
        for (const QString &testo : m.didascalie())
            EXPECT_TRUE(etichette.contains(testo)) << testo.toStdString();
    }
}

// The modules whose pages the window lays out with controls of its own: each row names a
// control of the module's page (the second-level results spread over the general page
// and the toxicology tabs), and a list is captioned as its table says.
TEST_F(CampiModuliPagine, ModulesOnSharedPagesNameTheirControls)
{
    forms::TF_Visita f(nullptr, db());
    test::ControllaCampi<records::TR_Vis_Esiti_All3b>(f);
    const QWidget &droghe = *test::Controllo<QWidget>(f, u"TS_VisMed_Droghe"_qs);
    test::ControllaCampi<records::TR_Vis_VisMed_Droghe>(droghe);
    test::ControllaCampi<records::TR_Vis_Spiro>(*test::Controllo<QWidget>(f, u"TS_Spirometria"_qs));
    test::ControllaCampi<records::TR_Vis_Test_Droghe>(*test::Controllo<QWidget>(f, u"TS_TestDroghe"_qs));
    // The audiogram's fields on its page, the audiological card's on the card.
    test::ControllaCampi<records::TR_Vis_Audio>(f);
    for (const auto &campo : records::TR_Vis_Audio::Campi()) {
        const QWidget &pagina = *test::Controllo<QWidget>(
            f, campo.controllo.sezione == 0 ? u"TS_Audiometria"_qs : u"TS_SchedaAudiologica"_qs);
        for (const QString &nome : records::NomiControlli(campo.controllo))
            EXPECT_TRUE(pagina.findChild<QWidget *>(nome)) << nome.toStdString();
    }
    for (const char16_t *lista : {u"MLCB_TipAcc", u"MLCB_Sensorio", u"MLCB_DroEsiLab", u"MLCB_InvSert"}) {
        const QString nome = QString::fromUtf16(lista);
        const QString testo = nome == u"MLCB_DroEsiLab"_qs || nome == u"MLCB_InvSert"_qs
            ? records::DidascaliaDi<records::TR_Vis_Esiti_All3b>(lista)
            : records::DidascaliaDi<records::TR_Vis_VisMed_Droghe>(lista);
        EXPECT_FALSE(testo.isEmpty()) << nome.toStdString();
        EXPECT_EQ(test::Controllo<QLabel>(droghe, u"L_"_qs + nome.mid(5))->text(), testo);
    }
}

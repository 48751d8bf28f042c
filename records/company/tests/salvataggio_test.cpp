// Every record class of the company side makes the round trip on the template database.
// Every column gets a value of its own, texts as wide as the record keeps them, so a
// column the schema does not make, or makes narrower, fails the statement, and a column
// read under another name than it is written fails the comparison of the value lines.
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/company/enti.h"
#include "records/company/fileuten.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using test::CasoDi;
using test::Riempimento;

void RiempiAzienda(TR_Azienda &a)
{
    Riempimento v;
    test::RiempiColonne(a, v);
}

// The two codes come after the general filling, so 3 and 1 replace whatever it put there; in the
// other order the filling could overwrite them. DAT_STO keeps the filler's day, and the reload of
// this case takes it from the record.
void RiempiStorico(TR_Dip_Storico &s)
{
    Riempimento v;
    test::RiempiColonne(s, v);
    s.SetCOD_DIP(3);
    s.SetCOD_AZI(1);
}

// Goes through pointers to the text setters so that each gets the next text of one filler. The
// braced list compiles only while all its setters have the same signature: one that takes another
// type, such as the setters called after the loop, has to stay out of it.
void RiempiDottore(TR_Dottore &d)
{
    Riempimento v;
    for (auto set : {&TR_Dottore::SetSPE_DOT, &TR_Dottore::SetSPE_DOT_2, &TR_Dottore::SetIND_DOT,
                     &TR_Dottore::SetCOM_DOT, &TR_Dottore::SetPRO_DOT, &TR_Dottore::SetCAP_DOT, &TR_Dottore::SetTEL_DOT,
                     &TR_Dottore::SetCEL_DOT, &TR_Dottore::SetFAX_DOT, &TR_Dottore::SetEMA_DOT, &TR_Dottore::SetSIT_DOT,
                     &TR_Dottore::SetCOD_FIS, &TR_Dottore::SetNUM_RSM, &TR_Dottore::SetCOM_NAS, &TR_Dottore::SetPRO_NAS,
                     &TR_Dottore::SetCOG_ALL_3B, &TR_Dottore::SetNOM_ALL_3B})
        (d.*set)(v.Testo());
    // The reload of this case filters on NOM_DOT alone, so this name is what identifies the new
    // row. It has to differ from the name of any doctor already in the table.
    d.SetNOM_DOT(u"Dott.ssa Nuova"_qs);
    d.SetCODICE(v.Intero());
    d.SetDAT_NAS(v.Giorno());
    d.SetSESSO(2);
}

void RiempiTitolare(TR_FileUten &f)
{
    Riempimento v;
    // One character: some of the owner's columns hold no more.
    test::RiempiColonne(f, v, 1);
    // Set after the filling, which would otherwise leave a one-character name. The matcher of the
    // last case compares exactly this column to pick the row out of all those loaded.
    f.SetNOM_UTE(u"Studio nuovo"_qs);
}

// The job-role rows of a department: department 7, job role 1, company 1.
template<class R> void RigaDiReparto(R &r)
{
    // The setters are looked up by name when the template is instantiated, so the record classes
    // need no common base, only these three members. Five of the cases start from this row and add
    // their own columns to it.
    r.SetCOD_REP(7);
    r.SetCOD_MAN(1);
    r.SetCOD_AZI(1);
}

// F stands before R because the caller has to name the filter type, while R is deduced from the
// argument. The codes are read from the record and not repeated as constants, so the filter
// follows a record whose codes have been changed.
template<class F, class R> F FiltroDiReparto(const R &r)
{
    F f;
    f.SetCOD_REP(r.GetCOD_REP());
    f.SetCOD_MAN(r.GetCOD_MAN());
    f.SetCOD_AZI(r.GetCOD_AZI());
    return f;
}

// Each entry binds a record class and its list class to the class name, the table, a function that
// fills a new record, one that changes it and one that loads it back. The last entry adds a
// matcher, because its load returns rows other than its own. The test at the end runs whatever
// stands here, so a further record class is covered by adding an entry.
const test::CasoSalvataggio kCasi[] = {
    CasoDi<TR_Azienda, TRL_Azienda>(
        "TR_Azienda", u"AZIENDE"_qs, RiempiAzienda, [](TR_Azienda &a) { a.SetNOM_AZI(u"Rinominata"_qs); },
        [](TRL_Azienda &l, const TR_Azienda &a) {
            TFiltroAzienda f;
            f.SetCodice(a.GetCOD_AZI());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Azi_Stabilimento, TRL_Azi_Stabilimento>(
        "TR_Azi_Stabilimento", u"AZ_STABILIMENTI"_qs,
        [](TR_Azi_Stabilimento &s) {
            Riempimento v;
            s.SetCOD_AZI(1);
            // The numbers are the widths to be proved. With 50 characters a DES_STA column made
            // only 40 wide fails the insert, while a text of 40 would let it pass. When a column
            // changes its width, the number here has to change with it.
            s.SetDES_STA(v.Testo(50));
            s.SetCOM_STA(v.Testo(60));
            s.SetPRO_STA(v.Testo(2));
            s.SetCAP_STA(v.Testo(5));
            s.SetIND_STA(v.Testo(40));
            s.SetTEL_STA(v.Testo(12));
        },
        [](TR_Azi_Stabilimento &s) { s.SetTEL_STA(u"0541 000"_qs); },
        [](TRL_Azi_Stabilimento &l, const TR_Azi_Stabilimento &s) {
            TFiltroAziendaStabilimento f;
            f.SetCOD_AZI(s.GetCOD_AZI());
            // The fill function leaves COD_STA out, so the filter depends on the record holding
            // its code by the time of the reload.
            f.SetCOD_STA(s.GetCOD_STA());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Enti, TRL_Enti>(
        "TR_Enti", u"ENTI"_qs,
        [](TR_Enti &e) {
            // One filler serves the whole record. DES_ENT, COM_ENT and IND_ENT are all 50 wide,
            // and only because their texts differ does a mix-up between them show in the
            // comparison; a new filler for each column could give them equal texts.
            Riempimento v;
            e.SetTIP_ENT(2);
            e.SetDES_ENT(v.Testo(50));
            e.SetCOM_ENT(v.Testo(50));
            e.SetPRO_ENT(v.Testo(2));
            e.SetIND_ENT(v.Testo(50));
            e.SetCAP_ENT(v.Testo(5));
            e.SetTEL_ENT(v.Testo(16));
            e.SetFAX_ENT(v.Testo(16));
            e.SetEMAIL_ENT(v.Testo(50));
            e.SetREF_ENT(v.Testo(50));
        },
        [](TR_Enti &e) { e.SetTEL_ENT(u"02 000"_qs); },
        [](TRL_Enti &l, const TR_Enti &e) {
            TFiltroEnti f;
            f.SetCOD_ENT(e.GetCOD_ENT());
            // This list takes one more argument between the filter and the flag than the lists
            // above, left at its default here. The lists of the MANSIONI tables and of the doctors
            // are called in the same way.
            return l.Carica(f, {}, true);
        }),
    CasoDi<TR_Azi_Sopralluogo, TRL_Azi_Sopralluogo>(
        "TR_Azi_Sopralluogo", u"AZ_SOPRALLUOGHI"_qs,
        [](TR_Azi_Sopralluogo &s) {
            Riempimento v;
            s.SetCOD_AZI(1);
            s.SetDAT_SOP(v.Giorno());
            s.SetCOD_STA(1001);
            // A text with a line break instead of one from the filler, so that the break makes the
            // round trip too.
            s.SetNOT_SOP(u"Note su\ndue righe"_qs);
            s.SetLUOGO(v.Testo(255));
            s.SetANN_FAT(2024);
            s.SetFATTURA(true);
            s.SetNUM_FAT(v.Testo(10));
            s.SetPRZ_SOP(Money::FromUnits(1505000));
            s.SetIVA_SOP(22);
            s.SetDAT_SCA(v.Giorno());
        },
        [](TR_Azi_Sopralluogo &s) { s.SetLUOGO(u"Capannone"_qs); },
        [](TRL_Azi_Sopralluogo &l, const TR_Azi_Sopralluogo &s) {
            TFiltroAziendaSopralluogo f;
            // Company, day and site together select the inspection. The change step touches only
            // LUOGO, so the same filter finds the row before and after the update.
            f.SetCOD_AZI(s.GetCOD_AZI());
            f.SetDAT_SOP(s.GetDAT_SOP());
            f.SetCOD_STA(s.GetCOD_STA());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Reparto, TRL_Reparto>(
        "TR_Reparto", u"REPARTI"_qs,
        [](TR_Reparto &r) {
            Riempimento v;
            r.SetCOD_AZI(1);
            r.SetDES_REP(v.Testo(58));
            r.SetMAN_REP(v.Testo(58));
            r.SetDES_MAC(v.Testo(58));
            r.SetMIS_PRE(v.Testo(58));
            r.SetMAT_UTI(v.Testo(58));
            r.SetRIS_REP(v.Testo(120));
            r.SetRIS_RUM(v.Testo(12));
            r.SetMIS_ADO(v.Testo(58));
            r.SetSCADENZA(v.Testo(50));
            r.SetRIL_RIS(v.Testo(58));
            r.SetDEF_VAL_RUM(v.Testo(10));
            r.SetDEF_VAL_VCI(v.Testo(10));
            r.SetDEF_VAL_VMB(v.Testo(10));
            r.SetREP_NOT(u"Note su\ndue righe"_qs);
            r.SetCOD_STA(1001);
        },
        [](TR_Reparto &r) { r.SetDES_REP(u"Saldatura"_qs); },
        [](TRL_Reparto &l, const TR_Reparto &r) {
            TFiltroReparto f;
            // COD_REP is not among the columns filled above, so this is the code the record
            // carries when it is reloaded, not one chosen here.
            f.SetCodice(r.GetCOD_REP());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Rep_Mansioni, TRL_Rep_Mansioni>(
        "TR_Rep_Mansioni", u"REP_MANSIONI"_qs, RigaDiReparto<TR_Rep_Mansioni>,
        [](TR_Rep_Mansioni &m) { m.SetCOD_MAN(2); },
        [](TRL_Rep_Mansioni &l, const TR_Rep_Mansioni &m) {
            // COD_MAN is part of this filter and also the column the change step alters. Built
            // from the record as filled, the filter asks for 7, 1, 1; built after the change, for
            // 7, 2, 1. It therefore has to be made anew from the record handed in at each load.
            return l.Carica(FiltroDiReparto<TFiltroRepMansioni>(m), true);
        }),
    CasoDi<TR_Rep_Man_Des, TRL_Rep_Man_Des>(
        "TR_Rep_Man_Des", u"REP_MAN_DES"_qs,
        [](TR_Rep_Man_Des &d) {
            RigaDiReparto(d);
            // Quotes and a line break in one text. Put unescaped into an SQL literal, the
            // apostrophe of dell'area would already end it, and the statement would fail.
            d.SetDES_MAN(u"Carico e scarico dell'area 'B'\nturni di notte"_qs);
        },
        [](TR_Rep_Man_Des &d) { d.SetDES_MAN(u"Solo di giorno"_qs); },
        [](TRL_Rep_Man_Des &l, const TR_Rep_Man_Des &d) {
            return l.Carica(FiltroDiReparto<TFiltroRepMansioni>(d), true);
        }),
    CasoDi<TR_Rep_Man_Prg_Srv_San, TRL_Rep_Man_Prg_Srv_San>(
        "TR_Rep_Man_Prg_Srv_San", u"REP_MAN_PRG_SRV_SAN"_qs,
        [](TR_Rep_Man_Prg_Srv_San &p) {
            RigaDiReparto(p);
            p.SetCOD_ESA(2);
            p.SetCOD_SCA(1);
            p.SetTIP_VIM(2);
        },
        [](TR_Rep_Man_Prg_Srv_San &p) { p.SetTIP_VIM(3); },
        [](TRL_Rep_Man_Prg_Srv_San &l, const TR_Rep_Man_Prg_Srv_San &p) {
            // The helper sets the three codes common to the department rows, and the two calls
            // below narrow the filter to one examination and one interval code. TIP_VIM stays out
            // because the change step moves it from 2 to 3.
            auto f = FiltroDiReparto<TFiltroRepManPrgSrvSan>(p);
            f.SetCOD_ESA(p.GetCOD_ESA());
            f.SetCOD_SCA(p.GetCOD_SCA());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Rep_Man_Ris, TRL_Rep_Man_Ris>(
        "TR_Rep_Man_Ris", u"REP_MAN_RIS"_qs,
        [](TR_Rep_Man_Ris &r) {
            Riempimento v;
            RigaDiReparto(r);
            r.SetCOD_RIS(5);
            r.SetUMI_RIS(1);
            // VAL_RIS is a text, unlike the numeric VAL_TEM below: the change step stores 85,5
            // with its decimal comma, which has to come back as written.
            r.SetVAL_RIS(v.Testo(10));
            r.SetUMI_TEM(2);
            r.SetVAL_TEM(8);
            r.SetNOT_RIS(v.Testo(255));
        },
        [](TR_Rep_Man_Ris &r) { r.SetVAL_RIS(u"85,5"_qs); },
        [](TRL_Rep_Man_Ris &l, const TR_Rep_Man_Ris &r) {
            auto f = FiltroDiReparto<TFiltroRepManRis>(r);
            f.SetCOD_RIS(r.GetCOD_RIS());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Rep_Man_Vac, TRL_Rep_Man_Vac>(
        "TR_Rep_Man_Vac", u"REP_MAN_VAC"_qs,
        [](TR_Rep_Man_Vac &v) {
            // Here v is the record, not the filler that bears this name in other cases. No filler
            // is needed, as the columns set are all plain numbers.
            RigaDiReparto(v);
            v.SetCOD_VAC(3);
            v.SetTIP_OBB(1);
        },
        [](TR_Rep_Man_Vac &v) { v.SetTIP_OBB(2); },
        [](TRL_Rep_Man_Vac &l, const TR_Rep_Man_Vac &v) {
            auto f = FiltroDiReparto<TFiltroRepManVac>(v);
            f.SetCOD_VAC(v.GetCOD_VAC());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Dip_Storico, TRL_Dip_Storico>(
        "TR_Dip_Storico", u"DIP_STORICO"_qs, RiempiStorico, [](TR_Dip_Storico &s) { s.SetTELEFON(u"0541 000"_qs); },
        [](TRL_Dip_Storico &l, const TR_Dip_Storico &s) {
            TFiltroDipendente f;
            f.SetCodice(s.GetCOD_DIP());
            f.SetCOD_AZI(s.GetCOD_AZI());
            // Without the day the filter would take in every history row of employee 3 in company
            // 1, not just the one under test.
            f.SetDAT_STO(s.GetDAT_STO());
            return l.Carica(f, true);
        }),
    CasoDi<TR_Mansioni_Rischi, TRL_Mansioni_Rischi>(
        "TR_Mansioni_Rischi", u"MANSIONI_RISCHI"_qs,
        [](TR_Mansioni_Rischi &m) {
            m.SetCOD_MAN(4);
            m.SetCOD_RIS(5);
        },
        [](TR_Mansioni_Rischi &m) { m.SetCOD_RIS(6); },
        [](TRL_Mansioni_Rischi &l, const TR_Mansioni_Rischi &m) {
            // Both columns the record sets are in the filter, and the change step moves COD_RIS
            // from 5 to 6. As with REP_MANSIONI, the filter has to come from the record's present
            // values.
            TFiltroMansioniRischi f;
            f.SetCOD_MAN(m.GetCOD_MAN());
            f.SetCOD_RIS(m.GetCOD_RIS());
            return l.Carica(f, {}, true);
        }),
    CasoDi<TR_Mansioni_Esami_Scadenze, TRL_Mansioni_Esami_Scadenza>(
        "TR_Mansioni_Esami_Scadenze", u"MANSIONI_ESAMI_SCADENZE"_qs,
        [](TR_Mansioni_Esami_Scadenze &m) {
            m.SetCOD_MAN(4);
            m.SetCOD_ESA(1);
            m.SetCOD_SCA(1);
            m.SetTIP_VIM(1);
        },
        [](TR_Mansioni_Esami_Scadenze &m) { m.SetCOD_SCA(2); },
        [](TRL_Mansioni_Esami_Scadenza &l, const TR_Mansioni_Esami_Scadenze &m) {
            TFiltroMansioniEsamiScadenze f;
            // COD_SCA is left out since the change step moves it from 1 to 2, so the same filter
            // fits the row before and after. The price is that it cannot tell apart two rows of
            // role 4 and examination 1 that differ only in COD_SCA.
            f.SetCOD_MAN(m.GetCOD_MAN());
            f.SetCOD_ESA(m.GetCOD_ESA());
            return l.Carica(f, {}, true);
        }),
    CasoDi<TR_Mansioni_Vaccinazioni, TRL_Mansioni_Vaccinazioni>(
        "TR_Mansioni_Vaccinazioni", u"MANSIONI_VACCINAZIONI"_qs,
        [](TR_Mansioni_Vaccinazioni &m) {
            m.SetCOD_MAN(4);
            m.SetCOD_VAC(10);
            m.SetTIP_OBB(3);
        },
        [](TR_Mansioni_Vaccinazioni &m) { m.SetTIP_OBB(1); },
        [](TRL_Mansioni_Vaccinazioni &l, const TR_Mansioni_Vaccinazioni &m) {
            TFiltroMansioniVaccinazioni f;
            f.SetCOD_MAN(m.GetCOD_MAN());
            // Role and vaccine select the row; TIP_OBB, which the change step takes from 3 to 1,
            // must not be part of the filter's choice.
            f.SetCOD_VAC(m.GetCOD_VAC());
            return l.Carica(f, {}, true);
        }),
    CasoDi<TR_Dottore, TRL_Dottori>(
        "TR_Dottore", u"DOTTORI"_qs, RiempiDottore, [](TR_Dottore &d) { d.SetSPE_DOT(u"Medicina del lavoro"_qs); },
        [](TRL_Dottori &l, const TR_Dottore &d) {
            TFiltroDottori f;
            // Searched by name and not by CODICE. This works after the update as well, because the
            // change step alters only SPE_DOT.
            f.SetNOM_DOT(d.GetNOM_DOT());
            return l.Carica(f, {}, true);
        }),
    CasoDi<TR_FileUten, TRL_FileUten>(
        "TR_FileUten", u"FILEUTEN"_qs, RiempiTitolare, [](TR_FileUten &f) { f.SetSPE_UTE(u"Medicina del lavoro"_qs); },
        // No filter: the practice's rows, of which the one of the name.
        [](TRL_FileUten &l, const TR_FileUten &) { return l.Carica(u"NOM_UTE"_qs, false); },
        [](const TR_FileUten &riga, const TR_FileUten &f) { return riga.GetNOM_UTE() == f.GetNOM_UTE(); }),
};

using Salvataggio = test::ProvaAziende;

TEST_F(Salvataggio, EveryRecordClassInsertsLoadsUpdatesAndDeletesItsRow)
{
    // The cases share one fixture and so one database: what a case leaves behind is there for
    // those after it. A fatal assertion inside the called function ends only that call, and the
    // loop goes on with the next class.
    for (const test::CasoSalvataggio &c : kCasi)
        test::ProvaSalvataggio(c, t, db());
}

} // namespace

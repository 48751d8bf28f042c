/*
 * Builds one fully populated company in a test database and gives the tests ways to look at what
 * an export makes of it. CreaAziendaCompleta runs the SQL for the extra code-table entries, saves
 * the company under code 1, then works down through sites, departments and job roles, handing the
 * code obtained from each saved parent to the rows beneath it. The sub-records follow, and the
 * codes come back in an AziendaCompleta for later comparison. The XML helpers flatten an element's
 * children into string lists, and the recording grid turns its callbacks into lines that can be
 * compared in one go.
 */
#pragma once

// A company with everything the exchange carries, for the tests of its XML: two sites
// with three departments, job roles with protocol, risk, vaccination and description rows,
// and rows of every sub-record, inactive persons among them. Built on the fixture of
// provaaziende.h (its code-table entries).

#include "records/company/azienda.h"
#include "records/company/esportazionexml.h"
#include "records/company/fatture.h"
#include "records/company/mansionireparto.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/reparto.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <pugixml.hpp>

namespace vorkan::test {

// The rows made further down refer to these entries by CODICE, which means something only together
// with TABELLA: 91 occurs twice, once as the unit of a risk and once as the unit of a time.
inline const QString kVociAziendaCompleta = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (111, 'UNITA MISURA RISCHI', 91, 'dB(A) ponderati', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (112, 'UNITA MISURA TEMPO', 91, 'ORE/GIORNO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (113, 'SERVIZIO AZIENDA', 1, 'FORMAZIONE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (114, 'RISCHI DIPENDENTE', 6, 'POLVERI', 'S');
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (50, 'Paga Srl');
)SQL"_qs;

// The names of the element's children, in order.
inline QStringList FigliXML(const pugi::xml_node &nodo)
{
    // Only direct children are listed. A text node has an empty name in pugixml and would add an
    // empty string, while a missing element has no children and gives an empty list.
    QStringList nomi;
    for (pugi::xml_node f : nodo.children())
        nomi << QString::fromUtf8(f.name());
    return nomi;
}

// The element's children as name=text, in order.
inline QStringList ValoriXML(const pugi::xml_node &nodo)
{
    // child_value() takes the first text directly inside the child, so an element that holds only
    // other elements appears as "name=" with nothing after the sign.
    QStringList valori;
    for (pugi::xml_node f : nodo.children())
        valori << QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.child_value());
    return valori;
}

// The outcome grid of an export window, recorded: one line per call.
class GrigliaDiProva : public records::GrigliaEsiti
{
public:
    // Unless the row is kept, a call leaves two entries: text "X" with success gives "esito X OK"
    // and then "riga". With mantieniRiga true the second entry is missing, so a test can tell the
    // two uses apart.
    void ScriviEsito(const QString &testo, bool successo, bool mantieniRiga) override
    {
        righe << u"esito "_qs + testo + (successo ? u" OK"_qs : u" ERRORE"_qs);
        if (!mantieniRiga)
            AggiungiRiga();
    }
    void ScriviFase(const QString &testo, bool mantieniRiga) override
    {
        righe << u"fase "_qs + testo;
        if (!mantieniRiga)
            AggiungiRiga();
    }
    // A percentage and a phase outcome never end the row by themselves, unlike the two methods
    // above.
    void ScriviPercentuale(const QString &testo) override { righe << u"valore "_qs + testo; }
    void ScriviEsitoFase(bool successo) override { righe << (successo ? u"fase OK"_qs : u"fase ERRORE"_qs); }
    void AggiungiRiga() override { righe << u"riga"_qs; }

    // Entries pile up in call order and nothing here clears them, so a test that reuses the grid
    // sees the earlier calls too.
    QStringList righe;
};

// The codes of what CreaAziendaCompleta made.
struct AziendaCompleta {
    // The company's code is fixed in advance and used as input. The codes below are 0 until the
    // rows have been saved.
    int azienda = 1;
    int sede = 0;
    int magazzino = 0;
    int amministrazione = 0;
    int produzione = 0;
    int spedizioni = 0;
};

// Takes any record by its base class, so one helper serves every table below. The record is
// streamed into the check to describe a failed save.
inline void SalvaRiga(core::TMyRecord &r) { VORKAN_EXPECT_OK(core::SalvaRecord(&r, false, false), r); }

// No site code is set here: the one returned is read from the record after the save, so the save
// has to come first.
inline int SitoDellAzienda(core::Database *db, int azienda, const QString &nome, const QString &comune)
{
    records::TR_Azi_Stabilimento s(core::tstrInsert, db);
    s.SetCOD_AZI(azienda);
    s.SetDES_STA(nome);
    s.SetCOM_STA(comune);
    s.SetPRO_STA(u"RN"_qs);
    s.SetCAP_STA(u"47921"_qs);
    s.SetIND_STA(u"Via dell'Industria 4"_qs);
    s.SetTEL_STA(u"0541 777"_qs);
    SalvaRiga(s);
    return s.GetCOD_STA();
}

inline int RepartoDelSito(core::Database *db, int azienda, int sito, const QString &nome)
{
    records::TR_Reparto r(core::tstrInsert, db);
    Riempimento v;
    // The filling runs before the setters, which then overwrite the columns that matter. In the
    // opposite order the links to company and site could be lost to generated values.
    RiempiColonne(r, v, 10);
    r.SetCOD_AZI(azienda);
    r.SetCOD_STA(sito);
    r.SetDES_REP(nome);
    // The line break is deliberate, so that the notes of a department are a multi-line text.
    r.SetREP_NOT(u"Turni su\ndue linee"_qs);
    SalvaRiga(r);
    return r.GetCOD_REP();
}

// The job role of the department with one row of each kind (exam, risk and vaccine as given).
inline void MansioneConRighe(core::Database *db, int azienda, int reparto, int mansione, int esame, int rischio,
                             int vaccino)
{
    // The role itself is saved before its rows, which repeat the same company, department and role
    // codes to attach themselves to it.
    records::TR_Rep_Mansioni m(core::tstrInsert, db);
    m.SetCOD_AZI(azienda);
    m.SetCOD_REP(reparto);
    m.SetCOD_MAN(mansione);
    SalvaRiga(m);
    records::TR_Rep_Man_Prg_Srv_San p(core::tstrInsert, db);
    p.SetCOD_AZI(azienda);
    p.SetCOD_REP(reparto);
    p.SetCOD_MAN(mansione);
    p.SetCOD_ESA(esame);
    p.SetCOD_SCA(2);
    p.SetTIP_VIM(2);
    SalvaRiga(p);
    records::TR_Rep_Man_Ris r(core::tstrInsert, db);
    r.SetCOD_AZI(azienda);
    r.SetCOD_REP(reparto);
    r.SetCOD_MAN(mansione);
    r.SetCOD_RIS(rischio);
    // Both units carry 91, but they point to different tables: this one to dB(A) ponderati, the
    // one for the time to ORE/GIORNO.
    r.SetUMI_RIS(91);
    // The risk value is text and keeps its decimal comma, whereas the time value below is a
    // number.
    r.SetVAL_RIS(u"85,5"_qs);
    r.SetUMI_TEM(91);
    r.SetVAL_TEM(6);
    r.SetNOT_RIS(u"Cabina insonorizzata"_qs);
    SalvaRiga(r);
    records::TR_Rep_Man_Vac v(core::tstrInsert, db);
    v.SetCOD_AZI(azienda);
    v.SetCOD_REP(reparto);
    v.SetCOD_MAN(mansione);
    v.SetCOD_VAC(vaccino);
    v.SetTIP_OBB(1);
    SalvaRiga(v);
    records::TR_Rep_Man_Des d(core::tstrInsert, db);
    d.SetCOD_AZI(azienda);
    d.SetCOD_REP(reparto);
    d.SetCOD_MAN(mansione);
    d.SetDES_MAN(u"Addetto alla linea "_qs + QString::number(reparto) + u", turno unico"_qs);
    SalvaRiga(d);
}

// The company (code 1) with every exchanged column set, its sites, departments, job roles
// and sub-records.
inline AziendaCompleta CreaAziendaCompleta(DatabaseTemporaneo &t, core::Database *db)
{
    // The entries go in first because the rows saved later use their codes, such as 50 for the
    // referent.
    t.Esegui(kVociAziendaCompleta);
    AziendaCompleta c;
    records::TR_Azienda a(core::tstrInsert, db);
    Riempimento v;
    // Generated values go into the columns first, and the setters below replace those that the
    // tests check by name or that need a particular state.
    RiempiColonne(a, v);
    a.SetCOD_AZI(c.azienda);
    a.SetNOM_AZI(u"ACME Meccanica Srl"_qs);
    a.SetATTIVA(true);
    // Cleared on purpose after the filling: the tests use this column to see how a missing date is
    // written and read back.
    a.SetDNA_RAP({});
    a.SetALT_PAR(u"Taglio laser\nSaldatura a filo"_qs);
    a.SetAZI_NOT(u"Note su\ndue righe"_qs);
    a.SetCOD_REF(50);
    a.SetOFFLINE(false);
    VORKAN_EXPECT_OK(core::SalvaRecord(&a, true, false), a);

    // The sites are created in the reverse of their alphabetical order, so a list sorted by name
    // cannot be mistaken for one in order of creation.
    c.sede = SitoDellAzienda(db, c.azienda, u"Sede"_qs, u"RIMINI"_qs);
    c.magazzino = SitoDellAzienda(db, c.azienda, u"Magazzino"_qs, u"SANTARCANGELO"_qs);
    c.amministrazione = RepartoDelSito(db, c.azienda, c.sede, u"Amministrazione"_qs);
    c.produzione = RepartoDelSito(db, c.azienda, c.magazzino, u"Produzione"_qs);
    c.spedizioni = RepartoDelSito(db, c.azienda, c.magazzino, u"Spedizioni"_qs);
    // The last four arguments are role, exam, risk and vaccine. Risk 6 is the POLVERI entry
    // inserted above.
    MansioneConRighe(db, c.azienda, c.amministrazione, 3, 1, 6, 2);
    MansioneConRighe(db, c.azienda, c.produzione, 1, 2, 5, 1);
    MansioneConRighe(db, c.azienda, c.produzione, 2, 1, 5, 3);
    // A job role without rows.
    records::TR_Rep_Mansioni sola(core::tstrInsert, db);
    sola.SetCOD_AZI(c.azienda);
    sola.SetCOD_REP(c.spedizioni);
    sola.SetCOD_MAN(2);
    SalvaRiga(sola);

    records::TR_Azi_Sopralluogo s(core::tstrInsert, db);
    s.SetCOD_AZI(c.azienda);
    s.SetDAT_SOP(QDate(2024, 5, 6));
    s.SetCOD_STA(c.magazzino);
    s.SetLUOGO(u"Capannone B"_qs);
    s.SetNOT_SOP(u"Estintori da revisionare"_qs);
    s.SetPRZ_SOP(core::Money::FromUnits(1205000));
    s.SetIVA_SOP(22);
    s.SetDAT_SCA(QDate(2025, 5, 6));
    SalvaRiga(s);
    records::TR_Azi_Prezziario p(core::tstrInsert, db);
    p.SetCOD_AZI(c.azienda);
    p.SetCODICE(2);
    p.SetTIPO(int(core::TipoTabella::Esame));
    p.SetPREZZO(core::Money::FromUnits(355000));
    p.SetIVA(22);
    SalvaRiga(p);
    records::TR_Azi_Servizi sv(core::tstrInsert, db);
    sv.SetCOD_AZI(c.azienda);
    // Service 1 is the FORMAZIONE entry of the SQL above.
    sv.SetCOD_SER(1);
    sv.SetDAT_SER(QDate(2024, 9, 15));
    sv.SetNUM_SER(2);
    sv.SetORE_SER(1.5);
    sv.SetPRZ_SER(core::Money::FromUnits(800000));
    sv.SetIVA_SER(22);
    sv.SetNOT_SER(u"Corso antincendio"_qs);
    sv.SetDAT_SCA(QDate(2027, 9, 15));
    sv.SetFIRMA(u"Dott. Rossi"_qs);
    SalvaRiga(sv);
    records::TR_Azi_Nr_Dip n(core::tstrInsert, db);
    n.SetCOD_AZI(c.azienda);
    n.SetANNO(2023);
    n.SetM_30_06(12);
    n.SetM_31_12(11);
    n.SetF_30_06(7);
    n.SetF_31_12(8);
    // Unlike the price list row, the head count is tied to a site as well as to the company.
    n.SetCOD_STAB(c.sede);
    SalvaRiga(n);
    records::TR_Azi_Fattura f(core::tstrInsert, db);
    f.SetCOD_AZI(c.azienda);
    f.SetNUM_FAT(u"17"_qs);
    f.SetANN_FAT(2024);
    f.SetDAT_FAT(QDate(2024, 10, 1));
    f.SetIMP_FAT(core::Money::FromUnits(12345600));
    f.SetCOD_REF(50);
    f.SetDAT_PA1(QDate(2024, 11, 2));
    f.SetIMP_PA1(core::Money::FromUnits(12345600));
    f.SetTIP_PA1(1);
    f.SetSTATO(1);
    SalvaRiga(f);
    // One active and one inactive person, so that an export which leaves out the inactive ones can
    // be told from one that writes both.
    for (const auto &[nome, attivo] : {std::pair{u"Mario Verdi"_qs, true}, std::pair{u"Luca Neri"_qs, false}}) {
        records::TR_Azi_Persone pr(core::tstrInsert, 1, db);
        pr.SetCOD_AZI(c.azienda);
        pr.SetNOME(nome);
        pr.SetDT_INIT(QDate(2020, 2, 3));
        pr.SetATTIVO(attivo);
        SalvaRiga(pr);
    }
    return c;
}

} // namespace vorkan::test

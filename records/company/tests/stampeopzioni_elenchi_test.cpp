/*
 * Checks that the print option classes keep their keys in the stored XML under the right names, in
 * the right order and in the right text form. A table pairs keys with typed setters and getters,
 * erased behind std::function so that one loop can drive sets of different classes; the table
 * order is also the expected storage order. The other tests put hand-written XML in the database
 * through the fixture and look at what a load makes of it and what a later save leaves. Whether
 * Carica ran before Salva, and whether it found a row, changes the layout that is written, so the
 * order of these calls in each test matters.
 */
#include "records/company/stampeopzioni_elenchi.h"

#include "core/db/database.h"
#include "records/company/tests/stampeopzioniditest.h"
#include "tests/support/localediprova.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace vorkan::test {
namespace {

using namespace records;

// A value in the form the option texts store it, to compare getters and stored texts alike.
QString Testo(bool v) { return v ? u"S"_qs : u"N"_qs; }
// Plain decimal digits without group separators, so 70000 is compared as "70000" under any locale.
QString Testo(int v) { return QString::number(v); }
// An invalid date has its own stored form, 30/12/1899, so a default QDate compares equal to the
// text a save writes for it.
QString Testo(const QDate &d) { return (d.isValid() ? d : QDate(1899, 12, 30)).toString(u"dd/MM/yyyy"_qs); }
QString Testo(const QString &s) { return s; }

// One key of a set: its name, the stored forms of a written value and of the default, and
// its setter and getter.
struct Voce {
    // Element name in the XML, which must match the class's spelling letter for letter, since the
    // expected text is built from it.
    QString chiave;
    QString valore;
    // What a key that was not touched must store and read back; for a three-state key this is the
    // empty text.
    QString predefinito;
    // Both functions take the base type and cast down without a check, so they may be given only
    // an object made by the crea of the same Insieme.
    std::function<void(TR_Stampe_Opzioni &)> scrivi;
    std::function<QString(const TR_Stampe_Opzioni &)> leggi;
};

// R is deduced from the getter alone: type_identity_t keeps the value out of deduction, so a
// literal converts to the getter's type and then picks the matching Testo overload. A is deduced
// apart from R because a setter may take its argument in another form, such as a const reference.
template<class C, class A, class R>
Voce Chiave(const char16_t *chiave, void (C::*set)(A), R (C::*get)() const, std::type_identity_t<R> valore)
{
    // The default is the stored form of a value-initialised R: "N" for bool, "0" for int,
    // 30/12/1899 for QDate and empty for QString. The lambdas copy the member pointers and the
    // value, so they stay valid after this function returns.
    return {QString::fromUtf16(chiave), Testo(valore), Testo(R{}),
            [=](TR_Stampe_Opzioni &o) { (static_cast<C &>(o).*set)(valore); },
            [=](const TR_Stampe_Opzioni &o) { return Testo((static_cast<const C &>(o).*get)()); }};
}

// A three-state key: 0, 1, 2 stored as "", "S", "N".
template<class C> Voce TreStati(const char16_t *chiave, void (C::*set)(int), int (C::*get)() const, int valore)
{
    // The index is the state itself, which keeps both directions in one table.
    static const QString forme[] = {QString(), u"S"_qs, u"N"_qs};
    // The value indexes the table unchecked, so callers must pass 0, 1 or 2. With 2, as for
    // ancora_da_fatturare, the expected text is "N".
    return {QString::fromUtf16(chiave), forme[valore], forme[0],
            [=](TR_Stampe_Opzioni &o) { (static_cast<C &>(o).*set)(valore); },
            [=](const TR_Stampe_Opzioni &o) {
                const int v = (static_cast<const C &>(o).*get)();
                // A state outside 0 to 2 becomes "?", which equals none of the stored forms, so
                // the comparison fails instead of reading past the table.
                return v >= 0 && v <= 2 ? forme[v] : u"?"_qs;
            }};
}

// One option class as the table sees it: the name its row is stored under, a factory, and its keys
// in the order a save must write them. Moving an entry in voci changes the expected text.
struct Insieme {
    QString nome;
    std::function<std::unique_ptr<TR_Stampe_Opzioni>(core::Database *)> crea;
    std::vector<Voce> voci;
};

// The class is given explicitly and survives only inside the factory, which hands out a new object
// owned by the caller as a base pointer. The name is the expected one and is not passed to the
// object, so the test can compare it with what the constructor set.
template<class C> Insieme Set(const char16_t *nome, std::vector<Voce> voci)
{
    return {QString::fromUtf16(nome), [](core::Database *db) { return std::make_unique<C>(db); }, std::move(voci)};
}

// Day and month are different single digits, so 05/03/2026 shows both the zero padding and the
// order; swapped, it would read as 3 May.
const QDate kData(2026, 3, 5);

// A key added to one of these classes needs an entry here at the same position, otherwise the
// exact comparison of the stored text fails.
std::vector<Insieme> Insiemi()
{
    using F = TR_Stampe_Fattura_Opzioni;
    using I = TR_Stampe_Incarico_Medico_Opzioni;
    using P = TR_Stampe_Protocollo_Opzioni;
    using R = TR_Stampe_Relazione_Opzioni;
    using S = TR_Stampe_Sopralluogo_Opzioni;
    using E = TR_Stampe_Elenco_Dipendenti_Opzioni;
    using V = TR_Stampe_Vis_Med_Ordine;
    using A = TR_Stampe_Azienda_Ordine;
    using X = TR_Stampe_Esportazione_Azienda;
    using C = TR_Esporta_Invia_Cartella;
    // Each value differs from its type's default, since a key written with its default could not
    // be told from an untouched one. The number 70000 also does not fit in 16 bits, so a narrowed
    // field would show.
    return {
        Set<F>(u"FATTURA",
               {Chiave(u"fattura_da_data", &F::SetFatturaDaData, &F::GetFatturaDaData, kData),
                Chiave(u"fattura_a_data", &F::SetFatturaAData, &F::GetFatturaAData, kData),
                Chiave(u"esente_iva", &F::SetEsenteIva, &F::GetEsenteIva, true),
                Chiave(u"bollo_emittente", &F::SetBolloEmittente, &F::GetBolloEmittente, true),
                Chiave(u"modalita_pagamento", &F::SetModalitaPagamento, &F::GetModalitaPagamento, true),
                Chiave(u"sommario_visite_effettuate", &F::SetSommarioVisiteEffettuate, &F::GetSommarioVisiteEffettuate,
                       true),
                Chiave(u"sommario_visite_effettuate_by_dipendente", &F::SetSommarioVisiteEffettuateByDipendente,
                       &F::GetSommarioVisiteEffettuateByDipendente, true),
                Chiave(u"sommario_visite_solo_nomi_dipendente", &F::SetSommarioVisiteSoloNomiDipendente,
                       &F::GetSommarioVisiteSoloNomiDipendente, true),
                Chiave(u"elabora_vaccinazioni", &F::SetElaboraVaccinazioni, &F::GetElaboraVaccinazioni, true),
                Chiave(u"fattura_stampa_data_odierna", &F::SetFatturaStampaDataOdierna, &F::GetFatturaStampaDataOdierna,
                       true),
                TreStati(u"ancora_da_fatturare", &F::SetAncoraDaFatturare, &F::GetAncoraDaFatturare, 2),
                Chiave(u"conteggia_sopralluoghi", &F::SetConteggiaSopralluoghi, &F::GetConteggiaSopralluoghi, true)}),
        Set<I>(
            u"INCARICO MEDICO",
            {Chiave(u"elenco_incarichi_attivita", &I::SetElencoIncarichiAttivita, &I::GetElencoIncarichiAttivita, true),
             Chiave(u"sede_invece_stab_princ", &I::SetSedeInveceStabPrinc, &I::GetSedeInveceStabPrinc, true)}),
        Set<P>(u"PROTOCOLLO",
               {Chiave(u"base_pss_reparti", &P::SetBasePssReparti, &P::GetBasePssReparti, true),
                Chiave(u"base_visite_effettuate", &P::SetBaseVisiteEffettuate, &P::GetBaseVisiteEffettuate, true),
                Chiave(u"base_pss_ultima_visita_medica", &P::SetBasePssUltimaVisitaMedica,
                       &P::GetBasePssUltimaVisitaMedica, true),
                Chiave(u"anno_protocollo", &P::SetAnnoProtocollo, &P::GetAnnoProtocollo, 2026),
                Chiave(u"da_data_protocollo", &P::SetDaDataProtocollo, &P::GetDaDataProtocollo, kData),
                Chiave(u"a_data_protocollo", &P::SetADataProtocollo, &P::GetADataProtocollo, kData),
                Chiave(u"premessa_sopralluogo", &P::SetPremessaSopralluogo, &P::GetPremessaSopralluogo, true),
                Chiave(u"stampa_attivita", &P::SetStampaAttivita, &P::GetStampaAttivita, true),
                Chiave(u"stampa_anno_intestazione_protocollo", &P::SetStampaAnnoIntestazioneProtocollo,
                       &P::GetStampaAnnoIntestazioneProtocollo, true),
                Chiave(u"stampa_responsabilita_azienda", &P::SetStampaResponsabilitaAzienda,
                       &P::GetStampaResponsabilitaAzienda, true),
                Chiave(u"stampa_promemoria_visita_fine_rapporto", &P::SetStampaPromemoriaVisitaFineRapporto,
                       &P::GetStampaPromemoriaVisitaFineRapporto, true),
                Chiave(u"non_stampare_reparto_licenziati", &P::SetNonStampareRepartoLicenziati,
                       &P::GetNonStampareRepartoLicenziati, true),
                Chiave(u"non_stampare_nr_dip_vicino_mansione", &P::SetNonStampareNrDipVicinoMansione,
                       &P::GetNonStampareNrDipVicinoMansione, true)}),
        Set<R>(
            u"RELAZIONE",
            {Chiave(u"anno_relazione", &R::SetAnnoRelazione, &R::GetAnnoRelazione, 2025),
             Chiave(u"da_data_relazione", &R::SetDaDataRelazione, &R::GetDaDataRelazione, kData),
             Chiave(u"a_data_relazione", &R::SetADataRelazione, &R::GetADataRelazione, kData),
             Chiave(u"dati_generali_azienda", &R::SetDatiGeneraliAzienda, &R::GetDatiGeneraliAzienda, true),
             Chiave(u"anzianita_media_lavorativa", &R::SetAnzianitaMediaLavorativa, &R::GetAnzianitaMediaLavorativa,
                    true),
             Chiave(u"no_presenza_stati_morbosi", &R::SetNoPresenzaStatiMorbosi, &R::GetNoPresenzaStatiMorbosi, true),
             Chiave(u"nominativi_dipendenti_idonei_non_idonei", &R::SetNominativiDipendentiIdoneiNonIdonei,
                    &R::GetNominativiDipendentiIdoneiNonIdonei, true),
             Chiave(u"rischi", &R::SetRischi, &R::GetRischi, true),
             Chiave(u"riepoligo_patologie", &R::SetRiepoligoPatologie, &R::GetRiepoligoPatologie, true),
             Chiave(u"reparto_licenziati", &R::SetRepartoLicenziati, &R::GetRepartoLicenziati, true),
             Chiave(u"infortuni_malpro_assenze", &R::SetInfortuniMalproAssenze, &R::GetInfortuniMalproAssenze, true),
             Chiave(u"nominativi_dipendenti_attivi", &R::SetNominativiDipendentiAttivi,
                    &R::GetNominativiDipendentiAttivi, true),
             Chiave(u"stampa_vaccinazioni", &R::SetStampaVaccinazioni, &R::GetStampaVaccinazioni, true),
             Chiave(u"stampa_pres_limit", &R::SetStampaPresLimit, &R::GetStampaPresLimit, true),
             Chiave(u"non_stampare_reparti_mansioni", &R::SetNonStampareRepartiMansioni,
                    &R::GetNonStampareRepartiMansioni, true)}),
        Set<S>(
            u"SOPRALLUOGO",
            {Chiave(u"stampa_anno_intestazione", &S::SetStampaAnnoIntestazione, &S::GetStampaAnnoIntestazione, true)}),
        Set<E>(
            u"ELENCO DIPENDENTI",
            {Chiave(u"solo_dip_attivi", &E::SetSoloDipAttivi, &E::GetSoloDipAttivi, true),
             Chiave(u"solo_dip_pre_lim", &E::SetSoloDipPreLim, &E::GetSoloDipPreLim, true),
             Chiave(u"da_data_visita", &E::SetDaDataVisita, &E::GetDaDataVisita, kData),
             Chiave(u"a_data_visita", &E::SetADataVisita, &E::GetADataVisita, kData),
             Chiave(u"cod_esame", &E::SetCodEsame, &E::GetCodEsame, 70000),
             Chiave(u"stampa_rischi", &E::SetStampaRischi, &E::GetStampaRischi, true),
             Chiave(u"stampa_pss", &E::SetStampaPss, &E::GetStampaPss, true),
             Chiave(u"stampa_cont_lav", &E::SetStampaContLav, &E::GetStampaContLav, true),
             Chiave(u"stampa_vis_eff", &E::SetStampaVisEff, &E::GetStampaVisEff, true),
             Chiave(u"stampa_not_ult_vis", &E::SetStampaNotUltVis, &E::GetStampaNotUltVis, true),
             Chiave(u"stampa_ult_inf_man", &E::SetStampaUltInfMan, &E::GetStampaUltInfMan, true),
             Chiave(u"stampa_invalidita", &E::SetStampaInvalidita, &E::GetStampaInvalidita, true),
             Chiave(u"stampa_tipo_visita_medica", &E::SetStampaTipoVisitaMedica, &E::GetStampaTipoVisitaMedica, true),
             Chiave(u"groupby_stab_rep", &E::SetGroupbyStabRep, &E::GetGroupbyStabRep, true),
             Chiave(u"stampa_ido_dip_non_att", &E::SetStampaIdoDipNonAtt, &E::GetStampaIdoDipNonAtt, true),
             Chiave(u"elimina_col_man_ult_vis", &E::SetEliminaColManUltVis, &E::GetEliminaColManUltVis, true),
             Chiave(u"stampa_prescrizioni_limitazioni", &E::SetStampaPrescrizioniLimitazioni,
                    &E::GetStampaPrescrizioniLimitazioni, true)}),
        // The class does not check the document numbers it is given.
        Set<V>(
            u"VISITA MEDICA ORDINE STAMPE",
            {Chiave(u"visita_medica_ordine", &V::SetVisitaMedicaOrdine, &V::GetVisitaMedicaOrdine, u"12;3;12;x"_qs)}),
        Set<A>(u"AZIENDA ORDINE STAMPE",
               {Chiave(u"azienda_ordine", &A::SetAziendaOrdine, &A::GetAziendaOrdine, u"7;40;5"_qs)}),
        Set<X>(u"ESPORTA AZIENDE",
               {Chiave(u"esporta_prototipi_immagini", &X::SetEsportaPrototipiImmagini, &X::GetEsportaPrototipiImmagini,
                       true)}),
        Set<C>(u"ESPORTA CARTELLE",
               {Chiave(u"crea_zip", &C::SetCreaZip, &C::GetCreaZip, true),
                Chiave(u"password_zip", &C::SetPasswordZip, &C::GetPasswordZip, true),
                Chiave(u"copia_desktop", &C::SetCopiaDesktop, &C::GetCopiaDesktop, true),
                Chiave(u"invia_email", &C::SetInviaEmail, &C::GetInviaEmail, true),
                Chiave(u"invia_email_separata", &C::SetInviaEmailSeparata, &C::GetInviaEmailSeparata, true),
                Chiave(u"aggiorna_data_consegna", &C::SetAggiornaDataConsegna, &C::GetAggiornaDataConsegna, true)}),
    };
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own and a base
// that the locale tests can wrap.
class StampeOpzioniElenchiTest : public StampeOpzioniDiTest
{ };

// Each key alone is given a value: the stored text holds the set's keys in their order with
// that value in its place only, before the base keys, and a load gives it back to its own
// getter only.
TEST_F(StampeOpzioniElenchiTest, EverySetStoresItsKeysInOrderUnderItsName)
{
    const std::vector<Insieme> insiemi = Insiemi();
    for (const Insieme &s : insiemi) {
        // The assertions below are shared by all the sets, so the two traces are what tells which
        // set and key failed.
        SCOPED_TRACE(s.nome.toStdString());
        for (size_t i = 0; i < s.voci.size(); ++i) {
            SCOPED_TRACE(s.voci[i].chiave.toStdString());
            // A new object for each key keeps the value written in the previous round out of this
            // one.
            const auto o = s.crea(&m_db.db());
            EXPECT_EQ(o->GetNome(), s.nome);
            // Salva follows with no Carica before it, which is the case where the text has no
            // empty leading elements and the set's own keys come first.
            s.voci[i].scrivi(*o);
            ASSERT_TRUE(o->Salva()) << o->GetUltimoErrore().toStdString();
            QString atteso = u"<stampa>"_qs;
            for (size_t j = 0; j < s.voci.size(); ++j) {
                const Voce &v = s.voci[j];
                // For INCARICO MEDICO with i = 1 this gives elenco_incarichi_attivita holding N,
                // then sede_invece_stab_princ holding S. An empty value gives an opening and a
                // closing tag, not the self-closed form.
                atteso += u'<' + v.chiave + u'>' + (i == j ? v.valore : v.predefinito) + u"</"_qs + v.chiave + u'>';
            }
            // The base options are never touched in this loop, so their part of the text is the
            // same constant for every set and key.
            atteso += QString::fromUtf16(kChiaviBase) + u"</stampa>"_qs;
            // The whole root is compared, so an extra, missing or misplaced element fails as well
            // as a wrong value.
            EXPECT_EQ(Radice(s.nome), atteso);

            // Reading through a second object proves that the values come from the database and
            // not from the fields just written.
            const auto letto = s.crea(&m_db.db());
            ASSERT_TRUE(letto->Carica());
            // Every getter is checked, not only that of the written key: two keys bound to one
            // field, or a getter returning its neighbour's field, would show as a second changed
            // value.
            for (size_t j = 0; j < s.voci.size(); ++j)
                EXPECT_EQ(s.voci[j].leggi(*letto), i == j ? s.voci[j].valore : s.voci[j].predefinito)
                    << s.voci[j].chiave.toStdString();
        }
    }
    // Sets with several keys were saved several times under one name, so one row per set proves
    // that the later saves updated the row instead of adding to it.
    EXPECT_EQ(m_db.Conta(u"STAMPE_OPZIONI"_qs), qint64(insiemi.size()));
}

// This key departs from the usual rule that an absent boolean reads false: when a stored set has
// no text for it, it reads true. The three-state key is checked in the same cases because it also
// has to tell an empty text from S and N.
TEST_F(StampeOpzioniElenchiTest, InvoiceCountsInspectionsUnlessAStoredSetSaysNo)
{
    // The stored children without their root element, then the two values that a load must
    // produce.
    struct Caso {
        const char16_t *figli;
        bool conteggia;
        int ancora;
    };
    // For conteggia_sopralluoghi, an absent or empty element gives true, S gives true, and N or a
    // lower-case s gives false. For ancora_da_fatturare, S gives 1, N gives 2, and an absent,
    // empty or unknown text gives 0.
    const Caso casi[] = {
        // Stored before the key existed.
        {u"<esente_iva>S</esente_iva>", true, 0},
        {u"<conteggia_sopralluoghi>N</conteggia_sopralluoghi><ancora_da_fatturare>S</ancora_da_fatturare>", false, 1},
        {u"<conteggia_sopralluoghi/><ancora_da_fatturare>N</ancora_da_fatturare>", true, 2},
        {u"<conteggia_sopralluoghi>S</conteggia_sopralluoghi><ancora_da_fatturare></ancora_da_fatturare>", true, 0},
        {u"<conteggia_sopralluoghi>s</conteggia_sopralluoghi><ancora_da_fatturare>X</ancora_da_fatturare>", false, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.figli).toStdString());
        // The same name is used in every round, so each case takes the place of the one before.
        Memorizza(u"FATTURA"_qs, QString::fromUtf16(c.figli));
        TR_Stampe_Fattura_Opzioni f(&m_db.db());
        // Starts from 1 so that the cases expecting 0 prove that the load resets the field; with
        // the initial 0, a load that skipped the key would pass too.
        f.SetAncoraDaFatturare(1);
        ASSERT_TRUE(f.Carica());
        EXPECT_EQ(f.GetConteggiaSopralluoghi(), c.conteggia);
        EXPECT_EQ(f.GetAncoraDaFatturare(), c.ancora);
    }

    // A new set reads false, and once saved its empty element is not taken for a missing key.
    (void)m_db.db().Esegui(u"DELETE FROM STAMPE_OPZIONI"_qs);
    // With the table emptied there is no row to find, so Carica returns false and the true meant
    // for stored sets must not be applied.
    TR_Stampe_Fattura_Opzioni nuovo(&m_db.db());
    EXPECT_FALSE(nuovo.Carica());
    EXPECT_FALSE(nuovo.GetConteggiaSopralluoghi());
    ASSERT_TRUE(nuovo.Salva());
    // The failed load prepared the self-closed element and the save kept it. Alone it would read
    // as true, like the third case above; the element with N that the save adds after it is what
    // makes the next load read false.
    ASSERT_TRUE(Radice(u"FATTURA"_qs).contains(u"<conteggia_sopralluoghi/>"_qs)) << Radice(u"FATTURA"_qs).toStdString();
    TR_Stampe_Fattura_Opzioni letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_FALSE(letto.GetConteggiaSopralluoghi());
}

// Walks through the three states a text can be in before a save: found, absent, and found with
// repeated keys. Each comparison takes the whole root, since the position of the elements is the
// thing under test.
TEST_F(StampeOpzioniElenchiTest, ElementOrderAfterALoad)
{
    // The base keys as a save writes them when only the signature flag is on; the two later
    // scenarios set exactly that flag.
    const QString base = u"<logo>N</logo><firma>S</firma><comune_emissione_dottore>N</comune_emissione_dottore>"
                         u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
                         u"<salva_documento>N</salva_documento>"_qs;
    // Found: the stored order and unknown keys are kept, values change in place, missing
    // keys go at the end.
    Memorizza(u"INCARICO MEDICO"_qs,
              u"<sede_invece_stab_princ>S</sede_invece_stab_princ><firma>S</firma><altro>x</altro>"_qs);
    // The stored text has the set's second key first and lacks its first key, so stored order and
    // declared order disagree.
    TR_Stampe_Incarico_Medico_Opzioni trovato(&m_db.db());
    ASSERT_TRUE(trovato.Carica());
    EXPECT_TRUE(trovato.GetSedeInveceStabPrinc());
    EXPECT_TRUE(trovato.GetFirma());
    EXPECT_FALSE(trovato.GetElencoIncarichiAttivita());
    // Both values are turned round, one for an element that exists and one for an element that has
    // to be created.
    trovato.SetSedeInveceStabPrinc(false);
    trovato.SetElencoIncarichiAttivita(true);
    ASSERT_TRUE(trovato.Salva());
    // sede_invece_stab_princ stays in front and only its text changes. elenco_incarichi_attivita
    // is appended ahead of the missing base keys, and firma is not written again because it was
    // already there.
    EXPECT_EQ(Radice(u"INCARICO MEDICO"_qs),
              u"<stampa><sede_invece_stab_princ>N</sede_invece_stab_princ><firma>S</firma><altro>x</altro>"
              u"<elenco_incarichi_attivita>S</elenco_incarichi_attivita><logo>N</logo>"
              u"<comune_emissione_dottore>N</comune_emissione_dottore>"
              u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
              u"<salva_documento>N</salva_documento></stampa>"_qs);

    // Not found: the empty elements of every key, then the valued ones; they read back.
    TR_Stampe_Esportazione_Azienda nuovo(&m_db.db());
    // This call is not just a check: the failed load is what lays down the empty elements. A save
    // without it would give only the valued ones, as in the first test.
    ASSERT_FALSE(nuovo.Carica());
    nuovo.SetEsportaPrototipiImmagini(true);
    nuovo.SetFirma(true);
    ASSERT_TRUE(nuovo.Salva());
    // The two halves have opposite orders: the empty elements start with the base keys, the valued
    // ones with the set's key. The valued ones are added rather than filled into the empty ones,
    // so each name appears twice.
    EXPECT_EQ(Radice(u"ESPORTA AZIENDE"_qs),
              u"<stampa><logo/><firma/><comune_emissione_dottore/><risparmio_inchiostro_no_grassetto/>"
              u"<salva_documento/><esporta_prototipi_immagini/><esporta_prototipi_immagini>S"
              u"</esporta_prototipi_immagini>"_qs
                  + base + u"</stampa>"_qs);
    // Reading has to pass over the empty first occurrence of each name to reach the S in the
    // second.
    TR_Stampe_Esportazione_Azienda riletto(&m_db.db());
    ASSERT_TRUE(riletto.Carica());
    EXPECT_TRUE(riletto.GetEsportaPrototipiImmagini());
    EXPECT_TRUE(riletto.GetFirma());

    // A duplicated key: the first occurrence holding text is read and written; the later
    // one stays as it was.
    Memorizza(u"ESPORTA AZIENDE"_qs,
              u"<esporta_prototipi_immagini/><esporta_prototipi_immagini>N"
              u"</esporta_prototipi_immagini><esporta_prototipi_immagini>S"
              u"</esporta_prototipi_immagini>"_qs);
    // Of the three occurrences the first is empty, the second holds N and the third S, so a load
    // must give false.
    TR_Stampe_Esportazione_Azienda doppio(&m_db.db());
    ASSERT_TRUE(doppio.Carica());
    EXPECT_FALSE(doppio.GetEsportaPrototipiImmagini());
    doppio.SetEsportaPrototipiImmagini(true);
    doppio.SetFirma(true);
    ASSERT_TRUE(doppio.Salva());
    // The first save turned the middle N into S, so now both filled elements agree and the text
    // alone could not show which one is in use.
    TR_Stampe_Esportazione_Azienda aggiornato(&m_db.db());
    ASSERT_TRUE(aggiornato.Carica());
    EXPECT_TRUE(aggiornato.GetEsportaPrototipiImmagini());
    // Writing false again separates them: the middle element goes back to N while the last one
    // keeps its S.
    aggiornato.SetEsportaPrototipiImmagini(false);
    ASSERT_TRUE(aggiornato.Salva());
    // The signature is still S because the second object loaded it from the first save and wrote
    // it back.
    EXPECT_EQ(Radice(u"ESPORTA AZIENDE"_qs),
              u"<stampa><esporta_prototipi_immagini/><esporta_prototipi_immagini>N</esporta_prototipi_immagini>"
              u"<esporta_prototipi_immagini>S</esporta_prototipi_immagini>"_qs
                  + base + u"</stampa>"_qs);
}

// Dates are stored day/month/year whatever the locale; that form and ISO are read.
using StampeOpzioniElenchiDate = InOgniLocale<StampeOpzioniElenchiTest>;
// The alias above is needed because the test macros build identifiers from the suite name, which a
// template with its arguments cannot be.
VORKAN_IN_OGNI_LOCALE(StampeOpzioniElenchiDate);

// The conversion in both directions must not follow the current locale, or a text saved under one
// setting could not be read under another.
TEST_P(StampeOpzioniElenchiDate, DatesInEveryLocale)
{
    TR_Stampe_Relazione_Opzioni r(&m_db.db());
    // Day 31 cannot be a month, so a swapped order would give no valid date here. The second date,
    // 1 December, would swap into a valid 12 January, so a wrong order there would only show in
    // the value.
    r.SetDaDataRelazione(QDate(2026, 1, 31));
    r.SetADataRelazione(QDate(2026, 12, 1));
    ASSERT_TRUE(r.Salva());
    const QString testo = Radice(u"RELAZIONE"_qs);
    // Only the two neighbouring date elements are looked for, since the rest of the set is covered
    // by the exact comparison in the first test.
    EXPECT_TRUE(testo.contains(u"<da_data_relazione>31/01/2026</da_data_relazione>"
                               u"<a_data_relazione>01/12/2026</a_data_relazione>"_qs))
        << testo.toStdString();

    // One date in ISO form and one with a day that has no leading zero; both must give the dates
    // saved above.
    Memorizza(u"RELAZIONE"_qs,
              u"<da_data_relazione>2026-01-31</da_data_relazione>"
              u"<a_data_relazione>1/12/2026</a_data_relazione>"_qs);
    TR_Stampe_Relazione_Opzioni letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_EQ(letto.GetDaDataRelazione(), QDate(2026, 1, 31));
    EXPECT_EQ(letto.GetADataRelazione(), QDate(2026, 12, 1));
}

} // namespace
} // namespace vorkan::test

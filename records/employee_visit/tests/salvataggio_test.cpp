// Every record class of the folder makes the round trip on the template database: a
// column the schema path does not make, or a value that does not come back as written,
// fails here.
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// Filter for one employee of one company. The load steps pass it the codes read back from the
// record, not the constants, so the load follows whatever key the record holds by then.
TFiltroDipendente PerDipendente(int codice, int azienda)
{
    TFiltroDipendente f;
    f.SetCodice(codice);
    f.SetCOD_AZI(azienda);
    return f;
}

// A legacy table's round trip, every column set from the class's column table: the
// program only reads and deletes those rows, so this proves the columns it reads. The
// update changes the last column that is not a key (the last key where all are keys).
template<class R, class L> test::CasoSalvataggio CasoLegacy(const char *nome)
{
    // Writes one generated value into the member that column c describes. A code column gets 1 + n
    // % 3, so for n from 0 up it stays within 1 to 3: n = 7 gives 2. Other numbers take n as it
    // comes. A text is made from the column's declared width, so the width in the column table
    // decides what is written.
    const auto imposta = [](R &r, const auto &c, test::Riempimento &v) {
        std::visit(
            [&](auto m) {
                using M = std::remove_reference_t<decltype(r.*m)>;
                // The tests are if constexpr because c.membro holds pointers to members of
                // different types: the visitor is compiled once for each, and a plain if would try
                // to assign a QDate to an int.
                if constexpr (std::is_same_v<M, QString>)
                    r.*m = v.Testo(c.def.larghezza);
                else if constexpr (std::is_same_v<M, QDate>)
                    r.*m = v.Giorno();
                else if constexpr (std::is_same_v<M, bool>)
                    r.*m = v.Flag();
                else if constexpr (std::is_same_v<M, int>)
                    r.*m = c.def.tipo == TipoColonna::Codice ? 1 + v.Intero() % 3 : v.Intero();
            },
            c.membro);
    };
    // The arguments go in the order name, table, fill, change, load. The table name comes from the
    // class itself, so the SQL and the case can't disagree on it. The fill step captures imposta
    // by value, since the case is used after this function has returned and a reference would
    // dangle.
    return CasoDi<R, L>(
        nome, QString::fromUtf16(R::Tabella),
        [imposta](R &r) {
            // One generator serves the whole row and goes to imposta by reference, so whatever it
            // counts carries on from column to column.
            test::Riempimento v;
            for (const auto &c : R::Colonne().Colonne())
                imposta(r, c, v);
            // Must come after the loop, which has already put generated values in these two
            // columns too. The load below searches by COD_DIP, so the row has to belong to the
            // known employee.
            r.SetCOD_DIP(kDipendente);
            r.SetCOD_AZI(kAzienda);
        },
        [](R &r) {
            // Picks the column that the update will change. A table needs at least one column
            // besides COD_DIP and COD_AZI, because scelta is dereferenced below without a check.
            const auto &colonne = R::Colonne().Colonne();
            const typename core::TabellaColonne<R>::Colonna *scelta = nullptr;
            // No break here: each match replaces the one before, which leaves the last column that
            // is not a key.
            for (const auto &c : colonne)
                if (!c.def.chiave)
                    scelta = &c;
            // Works only when the first pass found nothing, that is when all columns are keys.
            // Since !scelta is tested again at each column, the first match stays: with keys
            // COD_DIP, COD_AZI, X, Y it takes X. The employee and company codes are passed over so
            // that the changed row still belongs to the same employee and the load can find it.
            for (const auto &c : colonne)
                if (!scelta && c.def.nome != u"COD_DIP"_qs && c.def.nome != u"COD_AZI"_qs)
                    scelta = &c;
            // Changes the chosen member starting from its present value, so it must run on a
            // record that has been filled.
            std::visit(
                [&](auto m) {
                    using M = std::remove_reference_t<decltype(r.*m)>;
                    // The new number always differs from the old one. In a code column 1 becomes
                    // 2, 2 becomes 3 and 3 goes back to 1, so the result stays within the codes
                    // used by the fill. In any other column 1000 is added: 5 gives 5 % 3 + 1 +
                    // 1000 = 1003. Dates move by 1000 days and flags flip.
                    if constexpr (std::is_same_v<M, QString>)
                        r.*m = u"m"_qs;
                    else if constexpr (std::is_same_v<M, QDate>)
                        r.*m = (r.*m).addDays(1000);
                    else if constexpr (std::is_same_v<M, bool>)
                        r.*m = !(r.*m);
                    else if constexpr (std::is_same_v<M, int>)
                        r.*m = (r.*m) % 3 + 1 + 1000 * (scelta->def.tipo != TipoColonna::Codice);
                },
                scelta->membro);
        },
        [](L &l, const R &r) {
            // Only the employee code is set here, unlike in PerDipendente: the company is left as
            // the filter's constructor makes it.
            TFiltroDipendente f;
            f.SetCodice(r.GetCOD_DIP());
            return l.CaricaPerDipendente(f, true);
        });
}

// One entry per record class, each with its list class, its table and three steps: fill a new
// record, change it, load it back. A class added to the folder is tested only once it has an entry
// here. The classes with hand-written steps come first, then the legacy ones, whose steps are
// derived from their columns.
std::vector<test::CasoSalvataggio> Casi()
{
    std::vector<test::CasoSalvataggio> casi;
    casi.push_back(CasoDi<TR_Dipendente, TRL_Dipendente>(
        "TR_Dipendente", u"DIPENDENTI"_qs,
        [](TR_Dipendente &d) {
            // Goes first, so that the setters below win where both set the same field.
            RiempiDipendente(d);
            d.SetNOM_DIP(kLungo);
            d.SetCOGNOME(kLungo);
            d.SetNOME(kLungo);
            d.SetCOM_NAS(kLungo);
            d.SetDAT_NAS(QDate(1980, 1, 1));
            d.SetDAT_LIC(QDate(2030, 1, 1));
        },
        [](TR_Dipendente &d) {
            // The update touches a text, a date and a flag, so three kinds of column are proved to
            // change as well as to be inserted.
            d.SetNOM_DIP(u"Rossi Mario"_qs);
            d.SetDAT_LIC(QDate(2020, 12, 31));
            d.SetSOR_SAN(true);
        },
        [](TRL_Dipendente &l, const TR_Dipendente &d) {
            return l.Carica(PerDipendente(d.GetCOD_DIP(), d.GetCOD_AZI()), {}, true);
        }));
    casi.push_back(CasoDi<TR_Dip_Ris, TRL_Dip_Ris>(
        "TR_Dip_Ris", u"DIP_RIS"_qs,
        [](TR_Dip_Ris &r) {
            r.SetCOD_DIP(kDipendente);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_RIS(7);
            r.SetUMI_RIS(kUnitaDecibel);
            // VAL_RIS is a text column although it holds a measure, as the "85" of the update
            // shows; VAL_TEM is a number.
            r.SetVAL_RIS(kLungo);
            r.SetUMI_TEM(kUnitaOre);
            r.SetVAL_TEM(8);
            r.SetNOT_RIS(kLungo);
        },
        [](TR_Dip_Ris &r) {
            r.SetVAL_RIS(u"85"_qs);
            r.SetNOT_RIS(u"cuffie"_qs);
        },
        [](TRL_Dip_Ris &l, const TR_Dip_Ris &r) {
            return l.CaricaPerDipendente(PerDipendente(r.GetCOD_DIP(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Dip_Prg_Srv_San, TRL_Dip_Prg_Srv_San>(
        "TR_Dip_Prg_Srv_San", u"DIP_PRG_SRV_SAN"_qs,
        [](TR_Dip_Prg_Srv_San &r) {
            // Employee, company and exam stay as they are through the update, which changes
            // TIP_VIM alone from 2 to 3.
            r.SetCOD_DIP(kDipendente);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_ESA(kEsameAudiometria);
            r.SetCOD_SCA(1);
            r.SetTIP_VIM(2);
        },
        [](TR_Dip_Prg_Srv_San &r) { r.SetTIP_VIM(3); },
        [](TRL_Dip_Prg_Srv_San &l, const TR_Dip_Prg_Srv_San &r) {
            return l.CaricaPerDipendente(PerDipendente(r.GetCOD_DIP(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Dip_Vaccinazioni, TRL_Dip_Vaccinazioni>(
        "TR_Dip_Vaccinazioni", u"DIP_VAC"_qs,
        [](TR_Dip_Vaccinazioni &r) {
            r.SetCOD_DIP(kDipendente);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_VAC(10);
            r.SetTIP_OBB(1);
        },
        [](TR_Dip_Vaccinazioni &r) { r.SetTIP_OBB(3); },
        [](TRL_Dip_Vaccinazioni &l, const TR_Dip_Vaccinazioni &r) {
            return l.CaricaPerDipendente(PerDipendente(r.GetCOD_DIP(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Visita, TRL_Visita>(
        "TR_Visita", u"VISITE"_qs,
        [](TR_Visita &v) {
            RiempiVisita(v);
            // Set after RiempiVisita so that the visit belongs to the known employee whatever the
            // helper wrote.
            v.SetCOD_DIP(kDipendente);
            v.SetCOD_MA2(1);
            v.SetVAL_RIS(kLungo);
            v.SetMOT_PER(kLungo);
            v.SetTIP_TID(kLungo);
            v.SetTIP_TI_DIP(kLungo);
            // The hour is kept as text, with a colon before the last three digits too, and must
            // come back in exactly this form.
            v.SetORA_VIS(u"09:30:00:000"_qs);
            v.SetNUM_FAT(kLungo);
            v.SetFIRMA(kLungo);
            v.SetDES_MAC(kLungo);
            v.SetDAT_EXP(QDate(2023, 7, 1));
        },
        [](TR_Visita &v) {
            v.SetNOTE(u"cambiata"_qs);
            v.SetAPE_CHI(2);
            v.SetFIRMA(u"Dott. Pinna"_qs);
        },
        [](TRL_Visita &l, const TR_Visita &v) {
            return l.Carica(PerVisita(v.GetCOD_VIS(), v.GetCOD_AZI()), {}, false, true);
        }));
    casi.push_back(CasoDi<TR_Vis_Rischio, TRL_Vis_Rischio>(
        "TR_Vis_Rischio", u"VIS_RISCHI"_qs,
        [](TR_Vis_Rischio &r) {
            // From here on the hand-written cases are rows that hang from a visit. They are loaded
            // by visit and company, so those two codes must not change in the update step.
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_RIS(8);
            r.SetUMI_RIS(kUnitaDecibel);
            r.SetVAL_RIS(kLungo);
            r.SetUMI_TEM(kUnitaOre);
            r.SetVAL_TEM(6);
            r.SetNOT_RIS(kLungo);
            // The two flags start opposite and are both turned over by the update. Each is thus
            // written as true and as false, and a swap of the two columns would show.
            r.SetIDO_PRZ(true);
            r.SetNON_IDO(false);
        },
        [](TR_Vis_Rischio &r) {
            r.SetIDO_PRZ(false);
            r.SetNON_IDO(true);
        },
        [](TRL_Vis_Rischio &l, const TR_Vis_Rischio &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Protezione, TRL_Vis_Protezione>(
        "TR_Vis_Protezione", u"VIS_PROTEZIONI"_qs,
        [](TR_Vis_Protezione &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            // The update turns this 1 into 2, so the row has to be found under its old code while
            // the new one is written.
            r.SetCOD_PRO(1);
        },
        // Every column is a key: the update moves the row to other equipment.
        [](TR_Vis_Protezione &r) { r.SetCOD_PRO(2); },
        [](TRL_Vis_Protezione &l, const TR_Vis_Protezione &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Prg_Srv_San, TRL_Vis_Prg_Srv_San>(
        "TR_Vis_Prg_Srv_San", u"VIS_PRG_SRV_SAN"_qs,
        [](TR_Vis_Prg_Srv_San &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_ESA(kEsameSpirometria);
            r.SetCOD_SCA(1);
        },
        // Every column is a key: the update moves the row to another periodicity.
        [](TR_Vis_Prg_Srv_San &r) { r.SetCOD_SCA(2); },
        [](TRL_Vis_Prg_Srv_San &l, const TR_Vis_Prg_Srv_San &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Vaccinazione, TRL_Vis_Vaccinazione>(
        "TR_Vis_Vaccinazione", u"VIS_VACCINAZIONI"_qs,
        [](TR_Vis_Vaccinazione &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            r.SetCOD_VAC(1);
            r.SetDAT_VAC(QDate(2023, 5, 1));
            r.SetPER_VAC(u"richiamo"_qs);
            // The line break inside the text must survive the round trip as \r\n, not as a single
            // \n.
            r.SetNOT_VAC(u"braccio\r\nsinistro"_qs);
            r.SetDAT_SCA(QDate(2033, 5, 1));
            r.SetFATTUR(true);
            // The invoice number is text and may hold letters and a slash; its year is a separate
            // number.
            r.SetNUM_FAT(u"12/A"_qs);
            r.SetANN_FAT(2023);
        },
        [](TR_Vis_Vaccinazione &r) {
            r.SetNOT_VAC(u"destro"_qs);
            r.SetFATTUR(false);
            // A default QDate is invalid: the update has to empty a column that held 2033-05-01,
            // and the load has to give an invalid date back.
            r.SetDAT_SCA(QDate());
        },
        [](TRL_Vis_Vaccinazione &l, const TR_Vis_Vaccinazione &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Lav_Prec, TRL_Vis_Lav_Prec>(
        "TR_Vis_Lav_Prec", u"VIS_LAV_PREC"_qs,
        [](TR_Vis_Lav_Prec &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            r.SetDAT_INI(QDate(1990, 1, 1));
            r.SetDAT_FIN(QDate(1995, 12, 31));
            r.SetPERIODO(kLungo);
            r.SetAZIENDA(kLungo);
            r.SetCOD_MAN(1);
            r.SetMAN_DES(kLungo);
            r.SetRISCHI(kLungo);
            r.SetREPARTO(kLungo);
            r.SetCONTRATTO(kLungo);
            r.SetDESCRIZ(u"descrizione\r\ncompleta"_qs);
        },
        [](TR_Vis_Lav_Prec &r) {
            r.SetAZIENDA(u"Cantiere"_qs);
            r.SetCOD_MAN(2);
            // Clears a text that had a value. An update that skipped empty fields would leave the
            // old description in the row.
            r.SetDESCRIZ(QString());
        },
        [](TRL_Vis_Lav_Prec &l, const TR_Vis_Lav_Prec &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Mal_Pro, TRL_Vis_Mal_Pro>(
        "TR_Vis_Mal_Pro", u"VIS_MAL_PRO"_qs,
        [](TR_Vis_Mal_Pro &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            r.SetDES_MAL(kLungo);
            r.SetDAT_MAL(QDate(2023, 2, 3));
            r.SetIDENT(kLungo);
            r.SetRIC_INA(1);
            r.SetPUN_INV(12);
        },
        [](TR_Vis_Mal_Pro &r) {
            // IDENT mixes letters, digits and points, so it has to travel as text.
            r.SetIDENT(u"I.1.05.H83.3"_qs);
            r.SetRIC_INA(2);
        },
        [](TRL_Vis_Mal_Pro &l, const TR_Vis_Mal_Pro &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    casi.push_back(CasoDi<TR_Vis_Anam_Per, TRL_Vis_Anam_Per>(
        "TR_Vis_Anam_Per", u"VIS_ANAM_PER"_qs,
        [](TR_Vis_Anam_Per &r) {
            r.SetCOD_VIS(kVisita);
            r.SetCOD_AZI(kAzienda);
            // Most numbers are distinct on purpose of the check: from FOR_MAN = 4 to STR_SCH = 21
            // no value between 4 and 21 is used twice, so two of those columns exchanged by
            // mistake would show. The values 1, 2 and 3 do repeat in other columns.
            r.SetPARTO(1);
            r.SetSVI_PSI(2);
            r.SetATT_FIS(3);
            // The one fractional value here. 2.5, and 0.75 in the update, are exact in binary, so
            // they can be compared for equality without a tolerance.
            r.SetATT_MOT(2.5);
            r.SetFOR_MAN(4);
            r.SetPOR_FRV(5);
            r.SetCAFFE(6);
            r.SetBEVIT(7);
            r.SetFUMAT(1);
            r.SetALV_REG(8);
            r.SetHOBBY(kLungo);
            r.SetGRUPPO(9);
            r.SetRH(10);
            r.SetAVIS(1);
            r.SetDIU_REG(11);
            r.SetSONNO(12);
            r.SetUSO_FAR(13);
            r.SetMENAR(14);
            r.SetMENOP(15);
            r.SetABORT_S(16);
            r.SetMESTR(17);
            r.SetGRAVI(2);
            r.SetABORT_V(18);
            r.SetCONTR(19);
            r.SetCON_GEN(20);
            r.SetSTR_SCH(21);
            r.SetSTATURA(178);
            r.SetUNI_ALC(3);
            r.SetFARMACI(u"nessuno\r\nmai"_qs);
            r.SetPAR_TER(1);
            r.SetPAR_PRE(2);
            r.SetFIG_VIV(3);
            r.SetDIGEST(2);
            r.SetUSO_DRO(2);
            r.SetASMIGE(1);
            r.SetRINOC(2);
            r.SetDERMA(1);
            r.SetDET_DRO(u"nessuna"_qs);
            r.SetDIS_ELE(1);
            r.SetDES_DIS(u"pacemaker"_qs);
        },
        [](TR_Vis_Anam_Per &r) {
            // Zero must overwrite what was there: if it were taken for "not set", the row would
            // keep GRAVI = 2 and AVIS = 1.
            r.SetGRAVI(0);
            r.SetAVIS(0);
            r.SetHOBBY(u"vela"_qs);
            r.SetATT_MOT(0.75);
        },
        [](TRL_Vis_Anam_Per &l, const TR_Vis_Anam_Per &r) {
            return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
        }));
    // CasoLegacy asks a record class for Tabella, Colonne() and the COD_DIP and COD_AZI accessors,
    // and its list class for CaricaPerDipendente; a class without them does not compile here. The
    // string only names the case.
    casi.push_back(CasoLegacy<TR_Dip_Legacy, TRL_Dip_Legacy>("TR_Dip_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Allergia_Legacy, TRL_Dip_Allergia_Legacy>("TR_Dip_Allergia_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Cancerogeni_Legacy, TRL_Dip_Cancerogeni_Legacy>("TR_Dip_Cancerogeni_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Infortunio_Legacy, TRL_Dip_Infortunio_Legacy>("TR_Dip_Infortunio_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Lav_Prec_Legacy, TRL_Dip_Lav_Prec_Legacy>("TR_Dip_Lav_Prec_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Mal_Pro_Legacy, TRL_Dip_Mal_Pro_Legacy>("TR_Dip_Mal_Pro_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Prg_Srv_San_Legacy, TRL_Dip_Prg_Srv_San_Legacy>("TR_Dip_Prg_Srv_San_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Protezione_Legacy, TRL_Dip_Protezione_Legacy>("TR_Dip_Protezione_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Rischio_Legacy, TRL_Dip_Rischio_Legacy>("TR_Dip_Rischio_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Sostanza_Stupefacente_Legacy, TRL_Dip_Sostanza_Stupefacente_Legacy>(
        "TR_Dip_Sostanza_Stupefacente_Legacy"));
    casi.push_back(CasoLegacy<TR_Dip_Vaccinazione_Legacy, TRL_Dip_Vaccinazione_Legacy>("TR_Dip_Vaccinazione_Legacy"));
    casi.push_back(
        CasoLegacy<TR_Dip_Normopatologia_Legacy, TRL_Dip_Normopatologia_Legacy>("TR_Dip_Normopatologia_Legacy"));
    return casi;
}

using SalvataggioTest = test::DipendentiVisiteTest;

// All the cases run one after the other inside a single test, so they share one fixture and one
// database: rows that a case left behind would be there for the next.
TEST_F(SalvataggioTest, EveryRecordInsertsUpdatesLoadsAndDeletesItsRow)
{
    for (const test::CasoSalvataggio &c : Casi())
        test::ProvaSalvataggio(c, t, db());
}

} // namespace

/*
 * Turns one settings record into a flat XML block: a parent element with one text child per
 * setting. EsportaPersonalizzazioniXml loads the list and, if that succeeds, passes its current
 * record to PersonalizzazioniXml, which does the writing. The record is first reduced to a hash of
 * texts keyed by column name. A macro table then walks that hash in a fixed order, pairing an
 * element name with a column name in each row. A last step rewrites the one element whose text
 * takes a different form. Output goes straight into the caller's pugixml tree, so saving the
 * document stays with the caller.
 */
#include "records/settings/personalizzazionixml.h"

#include "core/base/testoxml.h"
#include "records/settings/personalizzazioni.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// Element and column, in the element's order.
#define VORKAN_XML_PERSONALIZZAZIONI(X)                                                                                \
    X(gestisciImc, GESTISCI_IMC)                                                                                       \
    X(defaultIdoneita, DEFAULT_IDONEITA)                                                                               \
    X(stpProtezioniVuote, STAMPA_PROTEZIONI_VUOTE)                                                                     \
    X(gestisciAudiometria, GES_AUDIOMETRIA)                                                                            \
    X(gestisciRitAcconto, GES_RITENUTA_ACCONTO)                                                                        \
    X(defaultFinIdoneita, DEF_FIN_IDONEITA)                                                                            \
    X(pathDipInAzienda, PATH_DIP_IN_AZI)                                                                               \
    X(descValutConcl, DES_VAL_CON)                                                                                     \
    X(defaultMezTraIdo, DEFAULT_MEZ_TRA_IDO)                                                                           \
    X(isRsm, IS_RSM)                                                                                                   \
    X(instRete, INST_RETE)                                                                                             \
    X(mantieniDataUltVis, MAN_DAT_ULT_VIS)                                                                             \
    X(titoloSopralluoghi, TIT_SOPR)                                                                                    \
    X(coloraSfondoTitolo, SFONDO_TITOLO)                                                                               \
    X(nonCancAziConRep, NON_CANC_AZI_CON_DIP)                                                                          \
    X(nonCancRepConDip, NON_CANC_REP_CON_DIP)                                                                          \
    X(nonCancDipConVis, NON_CANC_DIP_CON_VIS)                                                                          \
    X(letteraBackup, LETTERA_BACKUP)                                                                                   \
    X(defaultMsgAnamPat, DEF_MSG_ANAM_PAT)                                                                             \
    X(tipoOffice, TIPO_OFFICE)                                                                                         \
    X(titoloProtSanitario, TIT_PRO_SAN)                                                                                \
    X(margineSuperiore, MARG_SUP)                                                                                      \
    X(distanzaBordoIntestaz, DIS_BOR_INT)                                                                              \
    X(risultatoDefault, RIS_DEFAULT)                                                                                   \
    X(ggProxVisita, GG_PROX_VIS)                                                                                       \
    X(pdfCreator, PDFCREATOR)                                                                                          \
    X(pdfMode, PDF_MODE)                                                                                               \
    X(buprenorfina, BUPRENORFINA)                                                                                      \
    X(caricaAziendeAttive, CAR_AZI_ATT)                                                                                \
    X(cartellaMultiAzienda, CAR_MUL_AZI)                                                                               \
    X(gestSpiro2000, GEST_SPIRO2000)                                                                                   \
    X(pathSpiro2000, PATH_SPIRO2000)                                                                                   \
    X(sessoMSpiro2000, SESSOM_SPIRO2000)                                                                               \
    X(sessoFSpiro2000, SESSOF_SPIRO2000)                                                                               \
    X(gestWinSpiroPro, GEST_WINSPIROPRO)                                                                               \
    X(gestAudioConsole, GEST_AUDIOCONSOLE)                                                                             \
    X(pathAudioConsoleXML, PATH_AUDIOCONSOLE_XML)                                                                      \
    X(pathAudioConsoleApp, PATH_AUDIOCONSOLE_APPL)                                                                     \
    X(pathAudioConsoleDB, PATH_AUDIOCONSOLE_DB)                                                                        \
    X(gestCosmed, GEST_COSMED)                                                                                         \
    X(pathCosmed, PATH_COSMED)                                                                                         \
    X(pdfCosmed, PDF_COSMED)                                                                                           \
    X(lavPrecDescriz, LAV_PREC_DESCRIZ)                                                                                \
    X(stampaSoprDaPrototipo, STM_SOPR_PROTOTIPO)                                                                       \
    X(visMedPerIdoMan, VIS_MED_PER_IDO_MAN)                                                                            \
    X(aperScadenze, APER_SCADENZE)                                                                                     \
    X(scannerName, SCANNER_NAME)                                                                                       \
    X(scannerDpiX, SCANNER_DPIX)                                                                                       \
    X(scannerDpiY, SCANNER_DPIY)                                                                                       \
    X(scannerDialog, SCANNER_DIALOG)                                                                                   \
    X(gesFeaSmartSign, GEST_FEA_SMART)                                                                                 \
    X(pathFeaSmartSignExe, PATH_FEA_SMART)                                                                             \
    X(noPuntini, NO_PUNTINI)                                                                                           \
    X(numeroFattura, NUM_FAT)                                                                                          \
    X(annoFattura, ANN_FAT)                                                                                            \
    X(nomeFileData, NOM_FIL_DAT)                                                                                       \
    X(gestDiaReader, GES_DIA_READER)                                                                                   \
    X(diaPathInstall, DIA_PATH_INSTALL)                                                                                \
    X(diaPathExport, DIA_PATH_EXPORT)                                                                                  \
    X(diaPdf, DIA_PDF)                                                                                                 \
    X(firmaWacom, FIR_WAC)                                                                                             \
    X(firmaWacomWull, FIR_WAW)                                                                                         \
    X(defaultDataTrasDip, DEF_DAT_TRD)                                                                                 \
    X(idoneitaLimPreNoteNessuna, IDO_LPN_NES)                                                                          \
    X(nomeFileData_DataStampa, NOM_FIL_STA)                                                                            \
    X(defaultDataTrasDdL, DEF_DAT_TRL)                                                                                 \
    X(defaultBreviManuConsIdoDL, DEF_TCI_DL)                                                                           \
    X(defaultRisultatiComeConclusioni, DEF_RIS_CON)                                                                    \
    X(spiro2000PdfPath, SPIRO2000_PDF)                                                                                 \
    X(audioConsolePdfPath, AUDIOCONSOLE_PDF)                                                                           \
    X(winSpiroProPdfPath, WINSPIROPRO_PDF)                                                                             \
    X(gestDaisy, GEST_DAISY)                                                                                           \
    X(daisyPdfPath, DAISY_PDF)                                                                                         \
    X(pesoAltezzaEsameObiet, AP_IN_ESO)                                                                                \
    X(anaIntValCocAnPatAnaFam, AIVC_IN_APAF)                                                                           \
    X(newEsameObiettivo, NEW_ESA_OBB)                                                                                  \
    X(schedaValutErogoftal, VAL_ERG)                                                                                   \
    X(defaultStampaComuneStudio, DEF_STP_COM_STU)                                                                      \
    X(gestMiniDrugScan, GEST_MDS)                                                                                      \
    X(miniDrugScanPath, PATH_MDS)                                                                                      \
    X(miniDrugScanStxReport, REP_STX)                                                                                  \
    X(miniDrugScanStxVerbale, VER_STX)                                                                                 \
    X(duplicaDataVisitaUnaTantum, DUP_DAT_VIS_1T)                                                                      \
    X(gestDxLink, GEST_DXL)                                                                                            \
    X(dxLinkPathDB, PATH_DB_DXL)                                                                                       \
    X(dxLinkPathReferti, PATH_REF_DXL)                                                                                 \
    X(dxLinkNomeUtente, NOM_UTE_DXL)                                                                                   \
    X(gesFeaSignPro, GEST_FEA_SIGNPRO)                                                                                 \
    X(pathFeaSignoProExe, PATH_FEA_SIGNPRO)                                                                            \
    X(gestMaestro, GEST_MAESTRO)                                                                                       \
    X(maestroExePath, MAESTRO_EXE)                                                                                     \
    X(maestroTipoExport, MAESTRO_TYPE)                                                                                 \
    X(default_Mez_Tra_Ido_DdL, DEF_CON_DDL)                                                                            \
    X(default_Mez_Tra_Ido_Dip, DEF_CON_DIP)                                                                            \
    X(risultatoDefaultAudioSpiro, RIS_DEFAULT_AUSP)                                                                    \
    X(backupSoloDocumentiAziende, BACK_SOLO_DOC_AZI)                                                                   \
    X(relazioneSanitariaConGriglie, REL_SAN_GRID)                                                                      \
    X(gestTouchEcg, GEST_TOUCHECG)                                                                                     \
    X(gestTesseraSanitaria, GEST_TESSAN)                                                                               \
    X(touchEcgApplication, PATH_TOUCHECG_APPLICATION)                                                                  \
    X(touchEcgPatientGdt, PATH_TOUCHECG_PATIENT_GDT)                                                                   \
    X(touchEcgExamPdf, PATH_TOUCHECG_EXAM_PDF)                                                                         \
    X(gestDiana, GES_DIANA)                                                                                            \
    X(dianaPathInstall, DIANA_PATH_INSTALL)                                                                            \
    X(maestroVersione, MAESTRO_VERS)                                                                                   \
    X(maestroSottoVersione, MAESTRO_SUBVERS)                                                                           \
    X(offLine, OFFLINE)

} // namespace

// Appends to the node it is given and returns nothing. The node is passed by value, but a pugixml
// node is only a handle, so the children appear in the caller's document. A second call with the
// same parent adds a second block instead of replacing the first. With an empty handle as parent,
// pugixml returns empty handles from the appends and ignores the text writes, so nothing is
// produced and no error is raised.
void PersonalizzazioniXml(const TR_Personalizzazioni &personalizzazioni, pugi::xml_node padre)
{
    // One snapshot serves all the lookups below, so the record is converted once and not once per
    // element. QHash has no dependable iteration order, which is why the hash is never iterated:
    // the order of the output comes from the macro table alone. The keys have to match the table's
    // second column exactly, including case.
    const QHash<QString, QString> valori = personalizzazioni.ValoriComeTesto();
    // The block is attached to the parent before it is filled, so the parent already holds it
    // while the children are being added. The handle is kept because both the helper below and the
    // final boolean rewrite work on this same element.
    pugi::xml_node nodo = padre.append_child("personalizzazioni");
    // Captures the node by reference, which is fine because the lambda is used only inside this
    // function. Each call appends at the end, so the sequence of calls is the sequence of elements
    // in the file. It does not check whether a name already exists: a name listed twice in the
    // table would give two sibling elements.
    const auto figlio = [&nodo](const char *elemento, const QString &testo) {
        // The text goes through core::SenzaCaratteriNonXml while it is still a QString, then is
        // encoded as UTF-8 for pugixml. The temporary byte array lives until the end of the full
        // expression, and set copies the characters into the document, so no pointer to it
        // survives the statement. Markup characters need no escaping here: a value such as A&B is
        // stored as it is, and pugixml escapes the ampersand when saving with its usual flags.
        // Escaping by hand as well would double it.
        nodo.append_child(elemento).text().set(core::SenzaCaratteriNonXml(testo).toUtf8().constData());
    };
// Stringizes both names of a table row, so the row X(numeroFattura, NUM_FAT) becomes a call that
// looks up "NUM_FAT" and writes the result under "numeroFattura"; a stored text of 12 gives an
// element numeroFattura containing 12. The two names are independent and can differ in more than
// style, as in nonCancAziConRep with NON_CANC_AZI_CON_DIP, so one can't be derived from the other.
// The compiler doesn't check either spelling: for a key not in the hash, value returns an empty
// string, and the element is still written, but without text.
#define VORKAN_FIGLIO(elemento, colonna) figlio(#elemento, valori.value(QString::fromLatin1(#colonna)));
    // Expands to one complete statement per row, each with its own semicolon, so none follows
    // here. Moving a row in the table moves its element in the output. This has to run before the
    // boolean rewrite below, which looks for a nomeFileData child that already exists: the row
    // gives the element its place, between annoFattura and gestDiaReader, and the rewrite replaces
    // only its text. Without that row the lookup would yield an empty handle and the flag would
    // silently vanish from the output. The lookup compares whole names, so nomeFileData_DataStampa
    // keeps its column text.
    VORKAN_XML_PERSONALIZZAZIONI(VORKAN_FIGLIO)
#undef VORKAN_FIGLIO
    // This one element carries the flag as a boolean.
    nodo.child("nomeFileData").text().set(personalizzazioni.GetNOM_FIL_DAT() ? "True" : "False");
}

// Entry point for callers that hold the list and not a record. The list is taken by non-const
// reference because it is loaded here, so whatever the caller had positioned in it beforehand
// should not be relied on afterwards.
void EsportaPersonalizzazioniXml(TRL_Personalizzazioni &lista, pugi::xml_node padre)
{
    // The load must come first, since the current record is dereferenced directly and a true
    // result is the only condition tested before that. Just that one record is exported; there is
    // no loop over the list. When the load returns false the parent is left untouched, without
    // even an empty personalizzazioni element, and as the function returns void the caller can
    // notice this only by looking for the child.
    if (lista.Carica())
        PersonalizzazioniXml(*lista.GetCorrente(), padre);
}

} // namespace vorkan::records

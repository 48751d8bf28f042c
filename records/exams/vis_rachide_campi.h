#pragma once

// The fields of the spine record in table order, one row each: kind (see
// VORKAN_RACHIDE_COLONNE), column, journal line, the module window's control (the boxes with
// their values and captions, or the edit) and the print's rule (place, bookmark keys). The
// controls and prints name helpers of vis_rachide.cpp, where the rows are expanded.

// The three journal lines: "Visita - Rachide - " + word + " modificata", "Visita -" + word
// + " Rachide -  modificata", and "Visita - Rachide -  modificata".
#define VORKAN_RACHIDE_A(w) "Visita - Rachide - " w " modificata"
#define VORKAN_RACHIDE_B(w) "Visita -" w " Rachide -  modificata"
#define VORKAN_RACHIDE_C "Visita - Rachide -  modificata"

// A no box and a yes box (in screen order) over a three-state, and their print.
#define VORKAN_RAC_SINO(didascalia, si, no) rachide::SiNo(didascalia, u"" si, u"" no)
#define VORKAN_RAC_STEM_SINO(didascalia, stem) VORKAN_RAC_SINO(didascalia, stem "Si", stem "No")
#define VORKAN_RAC_PRESENTE(didascalia, stem) rachide::PresenteAssente(didascalia, u"" stem "Presente", u"" stem "Assente")
#define VORKAN_RAC_P_TRI(posto, k) stampa::Tri(posto, u"" k "Si", u"" k "No")
#define VORKAN_RAC_P_PRESENTE(posto, k) stampa::Tri(posto, u"" k "Presente", u"" k "Assente")

// A region's thirteen rows: region column, prefix, journal stem, the region word, the line
// of the therapy flag, the stem of the window's controls (Rc, Rd, Rl), of its minor-trouble
// and threshold boxes, the region's caption, the print's key prefix and the region's first print place.
// The pain's therapy (DO_T, DO_Q) has no control and no print.
// clang-format off
#define VORKAN_RACHIDE_REGIONE(X, rac, p, s, parola, terapia, st, dm, sp, titolo, pk, n) \
    X(TRI, rac, VORKAN_RACHIDE_B(parola), VORKAN_RAC_SINO(u"" titolo, "JChB_Sinto" st "Si", "JChB_Sinto" st "No"), VORKAN_RAC_P_TRI(n, pk)) \
    X(SEG, p##_SEPE, VORKAN_RACHIDE_A(s "SenPeso"), rachide::Frequenza(u"Senso di peso", u"JChB_SensoPesoQuot" st, u"JChB_SensoPesoEpis" st), stampa::Codici(n + 1, rachide::k##p##SensoPeso)) \
    X(INT, p##_SP_N, VORKAN_RACHIDE_A(s "SpNrEpis"), video::Intero(0, u"MLE_SensoPesoNrEpis" st, u"nr episodi"), stampa::Numero(n + 2, u"" pk "SensoPesoNumeroEpisodi")) \
    X(T10, p##_SP_D, VORKAN_RACHIDE_A(s "SpDurata"), rachide::Testo(u"MLE_SensoPesoDurata" st, u"durata", 10), stampa::Testo(n + 3, u"" pk "SensoPesoDurata")) \
    X(TRI, p##_SP_T, terapia, VORKAN_RAC_SINO(u"terapia", "JChB_SensoPesoTerapiaSi" st, "JChB_SensoPesoTerapiaNo" st), VORKAN_RAC_P_TRI(n + 7, pk "Terapia")) \
    X(T50, p##_SP_Q, VORKAN_RACHIDE_A(s "SpQuale"), video::Nota(0, u"MLM_SensoPesoTerapiaQuale" st, u"quale"), stampa::Testo(n + 8, u"" pk "TerapiaQuale")) \
    X(SEG, p##_DOLO, VORKAN_RACHIDE_B(s "Dolore"), rachide::Frequenza(u"Dolore", u"JChB_DoloreQuot" st, u"JChB_DoloreEpis" st), stampa::Codici(n + 4, rachide::k##p##Dolore)) \
    X(INT, p##_DO_N, VORKAN_RACHIDE_A(s "DoNrEpis"), video::Intero(0, u"MLE_DoloreNrEpis" st, u"nr episodi"), stampa::Numero(n + 5, u"" pk "DoloreNumeroEpisodi")) \
    X(T10, p##_DO_D, VORKAN_RACHIDE_A(s "DoDurata"), rachide::Testo(u"MLE_DoloreDurata" st, u"durata", 10), stampa::Testo(n + 6, u"" pk "DoloreDurata")) \
    X(TRI, p##_DO_T, VORKAN_RACHIDE_A(s "DoTerapia"), video::Altrove(), stampa::Altrove()) \
    X(T50, p##_DO_Q, VORKAN_RACHIDE_A(s "DoQuale"), video::Altrove(), stampa::Altrove()) \
    X(TRI, p##_DI_M, VORKAN_RACHIDE_B(s "DisMin"), VORKAN_RAC_STEM_SINO(u"disturbi min.", "JChB_DisMin" dm), VORKAN_RAC_P_TRI(n + 9, pk "DisturbiMinori")) \
    X(TRI, p##_SO_P, VORKAN_RACHIDE_B(s "SoPos"), VORKAN_RAC_STEM_SINO(u"soglia pos.", "JChB_SoglPos" sp), VORKAN_RAC_P_TRI(n + 10, pk "SogliaPositiva"))

// The 87 answer columns in table order: kind, column, journal line, control, print. Kinds:
// TRI three-state, the codes OBE obesity, ERN disc hernia, QUA when, SEG daily or in
// episodes, MAN manoeuvre, RIT lumbo-pelvic rhythm, VAL evaluation, LOR lordosis; INT
// integer, SMA small integer, T10 to T255 texts of that width, MEM the notes. PAL, LOC and
// LOL are the three columns whose XML elements carry each other's answers (palpation,
// cervical and lumbar lordosis). The print's places follow the printed form; a description
// prints only with the answer that asks for it (vis_rachide_stampa.cpp).
#define VORKAN_RACHIDE_CAMPI(X) \
    X(TRI, LAV_PRM, VORKAN_RACHIDE_A("LavoriPrecMmc"), rachide::Spunta(u"Lavori Precedenti", u"JChB_LavPrecMmc", u"MMC"), stampa::Codici(1, rachide::kLavoroMmc)) \
    X(TRI, LAV_PRG, VORKAN_RACHIDE_A("LavoriPrecGuidaAutomezzi"), rachide::Spunta(nullptr, u"JChB_LavPrecGuidaAuto", u"guida automezzi"), stampa::Codici(2, rachide::kLavoroGuida)) \
    X(TRI, LAV_PRP, VORKAN_RACHIDE_A("LavoriPrecPostureIncongrue"), rachide::Spunta(nullptr, u"JChB_LavPrecPostureIncongrue", u"posture incongrue"), stampa::Codici(3, rachide::kLavoroPosture)) \
    X(OBE, OBESITA, VORKAN_RACHIDE_B("Obesita"), rachide::Caselle(u"Obesità", {u"JChB_ObesitaSi", u"JChB_ObesitaNo", u"JChB_ObesitaPrecedente"}, {1, 2, 3}, {u"Sì", u"No", u"precedente"}), stampa::Codici(4, rachide::kObesita)) \
    X(TRI, SPO_PRE, VORKAN_RACHIDE_C, rachide::Caselle(u"Sport praticati", {u"JChB_SportNessuno", u"JChB_SportSi"}, {2, 1}, {u"nessuno", u"Sì"}), VORKAN_RAC_P_TRI(5, "sport")) \
    X(T100, SPORT, VORKAN_RACHIDE_B("Sport"), rachide::Testo(u"MLE_SportSi", nullptr, 100), stampa::Testo(6, u"sportDescrizione")) \
    X(TRI, TRA_FRA, VORKAN_RACHIDE_A("TraumiFratt"), VORKAN_RAC_STEM_SINO(u"Traumi Fratture", "JChB_Traumi"), VORKAN_RAC_P_TRI(7, "traumi")) \
    X(T50, DES_TRF, VORKAN_RACHIDE_A("DesTraumi"), video::Nota(0, u"MLM_TraumiDescrizione"), stampa::Testo(8, u"traumiDescrizione")) \
    X(TRI, ESI_FRA, VORKAN_RACHIDE_A("EsitiFratt"), VORKAN_RAC_STEM_SINO(u"Esiti fratture", "JChB_EsitiFrat"), VORKAN_RAC_P_TRI(9, "esitiFratture")) \
    X(T50, DES_ESF, VORKAN_RACHIDE_A("DesEsitiFrat"), video::Nota(0, u"MLM_EsitiFratDescrizione"), stampa::Testo(10, u"esitiFrattureDescrizione")) \
    X(TRI, LOM_ACU, VORKAN_RACHIDE_A("LombalAcute"), VORKAN_RAC_STEM_SINO(u"Lombalgie acute", "JChB_LombalgieAcute"), VORKAN_RAC_P_TRI(11, "lombalgieAcute")) \
    X(T50, DES_LOM, VORKAN_RACHIDE_A("DesLombalgie"), rachide::Testo(u"MLE_LombalgieAcuteDescrizione", nullptr, 50), stampa::Testo(12, u"lombalgieAcuteDescrizione")) \
    X(TRI, SCIATAL, VORKAN_RACHIDE_A("Sciatalgie:"), VORKAN_RAC_STEM_SINO(u"Sciatalgia", "JChB_Sciatalgia"), VORKAN_RAC_P_TRI(13, "sciatalgie")) \
    X(T50, DES_SCI, VORKAN_RACHIDE_A("DesSciatalgie"), rachide::Testo(u"MLE_DesSciatalgie", nullptr, 50), stampa::Testo(14, u"sciatalgieDescrizione")) \
    X(ERN, ERN_DIS, VORKAN_RACHIDE_A("ErniaDiscale"), rachide::Caselle(u"Ernia discale", {u"JChB_ErniaDiscaleNo", u"JChB_ErniaDiscaleSi", u"JChB_ErniaDiscaleSospetto"}, {2, 1, 3}, {u"No", u"Sì", u"Sospetto"}), stampa::Codici(15, rachide::kErnia)) \
    X(T50, DES_ERN, VORKAN_RACHIDE_C, rachide::Testo(u"MLE_ErniaDiscaleDescrizione", nullptr, 50), stampa::Testo(16, u"erniaDiscaleDescrizione")) \
    X(TRI, ACC_EFF, VORKAN_RACHIDE_A("AccEffett"), VORKAN_RAC_STEM_SINO(u"Accert. effettuati", "JChB_AccertamentiEffettuati"), VORKAN_RAC_P_TRI(17, "erniaAccertamentiEffettuati")) \
    X(T100, DES_ACE, VORKAN_RACHIDE_B("DesAccert"), rachide::Testo(u"MLE_AccertamentiEffettuatiQuali", u"quali", 100), stampa::Testo(18, u"erniaAccertamentiEffettuatiDescrizione")) \
    X(QUA, QUA_ACE, VORKAN_RACHIDE_A("QuaAccert"), rachide::Caselle(nullptr, {u"JChB_AccertamentiEffettuatiUltimoAnno", u"JChB_AccertamentiEffettuatiAnniPrecedenti"}, {1, 2}, {u"ultimo aa.", u"aa. preced."}), stampa::Testo(19, u"erniaAccertamentiEffettuatiQuando")) \
    X(TRI, SIN_12M, VORKAN_RACHIDE_A("Sint12Mesi"), VORKAN_RAC_SINO(u"SINTOMATOLOGIA NEGLI ULTIMI 12 MESI", "JChB_SintomatologiaUltimi12Si", "JChB_SintomatologiaUltimi12No"), VORKAN_RAC_P_TRI(20, "sintomatologia12Mesi")) \
    VORKAN_RACHIDE_REGIONE(X, RAC_CER, RC, "Rc", "RacCerv", VORKAN_RACHIDE_A("RcSpTerapia"), "Rc", "Cerv", "Cerv", "Rachide cervicale", "rachideCervicale", 30) \
    VORKAN_RACHIDE_REGIONE(X, RAC_DOR, RD, "Rd", "RacDors", VORKAN_RACHIDE_C, "Rd", "Dorso", "Dorso", "Rachide dorsale", "rachideDorsale", 50) \
    VORKAN_RACHIDE_REGIONE(X, RAC_LOM, RL, "Rl", "RacLomb", VORKAN_RACHIDE_A("RlSpTerapia"), "Rl", "Lombari", "Lombare", "Rachide lombare", "rachideLombare", 70) \
    X(TRI, EO_SCOL, VORKAN_RACHIDE_B("EoScoliosi"), VORKAN_RAC_PRESENTE(u"Scoliosi", "JChB_Scoliosi"), VORKAN_RAC_P_PRESENTE(90, "scoliosi")) \
    X(TRI, PR_US_B, VORKAN_RACHIDE_A("PregUsoBusto"), VORKAN_RAC_STEM_SINO(u"pregresso uso del busto", "JChB_ScoliosiPregUsoBusto"), VORKAN_RAC_P_TRI(91, "pregressoUsoBusto")) \
    X(TRI, DI_A_IN, VORKAN_RACHIDE_C, VORKAN_RAC_STEM_SINO(u"Dismetria arti inferiori", "JChB_Dismetria"), VORKAN_RAC_P_TRI(92, "dismetriaArtiInferiori")) \
    X(SMA, DI_CM_S, VORKAN_RACHIDE_B("DisCmSx"), video::InteroAParte(0, u"MLE_DismetriaCmSx", u"cm arto sx"), stampa::NumeroSeDato(94, u"cmArtSx")) \
    X(SMA, DI_CM_D, VORKAN_RACHIDE_B("DisCmDx"), video::InteroAParte(0, u"MLE_DismetriaCmDx", u"cm arto dx"), stampa::NumeroSeDato(93, u"cmArtDx")) \
    X(PAL, LOR_CER, VORKAN_RACHIDE_A("PrePalDol"), VORKAN_RAC_STEM_SINO(u"Presso palpazione dolente", "JChB_PresPalDol"), VORKAN_RAC_P_TRI(97, "pressoPalpazioneDolente")) \
    X(LOC, LOR_LOM, VORKAN_RACHIDE_B("LordCerv"), rachide::Lordosi(u"Lordosi cervicale", u"JChB_LorCerNormale", u"JChB_LorCerIperlordosi", u"JChB_LorCerAppiattita"), stampa::Codici(95, rachide::kLordosiCervicale)) \
    X(LOL, PR_PA_D, VORKAN_RACHIDE_B("LordLomb"), rachide::Lordosi(u"Lordosi lombare", u"JChB_LorLomNormale", u"JChB_LorLomIperlordosi", u"JChB_LorLomAppiattita"), stampa::Codici(96, rachide::kLordosiLombare)) \
    X(TRI, PPD_RAC, VORKAN_RACHIDE_B("PPD_Rc"), VORKAN_RAC_PRESENTE(u"R.C.", "JChB_PPDRc"), VORKAN_RAC_P_PRESENTE(98, "pressoPalpazioneDolenteRc")) \
    X(TRI, PPD_RAD, VORKAN_RACHIDE_B("PPD_Rd"), VORKAN_RAC_PRESENTE(u"R.D.", "JChB_PPDRd"), VORKAN_RAC_P_PRESENTE(99, "pressoPalpazioneDolenteRd")) \
    X(TRI, PPD_RAL, VORKAN_RACHIDE_B("PPD_Rl"), VORKAN_RAC_PRESENTE(u"R.L.", "JChB_PPDRl"), VORKAN_RAC_P_PRESENTE(100, "pressoPalpazioneDolenteRl")) \
    X(TRI, MOT_RID, VORKAN_RACHIDE_A("MotRidotta"), VORKAN_RAC_STEM_SINO(u"Motilità ridotta e/o dolente e/o lim. funz.", "JChB_MotRid"), VORKAN_RAC_P_TRI(101, "MotilitaRidotta")) \
    X(TRI, MOD_RAC, VORKAN_RACHIDE_B("MR_Rc"), VORKAN_RAC_PRESENTE(u"R.C.", "JChB_MotRidRc"), VORKAN_RAC_P_PRESENTE(102, "MotilitaRidottaRc")) \
    X(TRI, MOD_RAD, VORKAN_RACHIDE_B("MR_Rd"), VORKAN_RAC_PRESENTE(u"R.D.", "JChB_MotRidRd"), VORKAN_RAC_P_PRESENTE(103, "MotilitaRidottaRd")) \
    X(TRI, MOD_RAL, VORKAN_RACHIDE_B("MR_Rl"), VORKAN_RAC_PRESENTE(u"R.L.", "JChB_MotRidRl"), VORKAN_RAC_P_PRESENTE(104, "MotilitaRidottaRl")) \
    X(TRI, RE_M_SP, VORKAN_RACHIDE_A("RetMmSpin"), VORKAN_RAC_PRESENTE(u"Retrazioni m. spinali", "JChB_RetrSpin"), VORKAN_RAC_P_PRESENTE(105, "retrazioniMSpinali")) \
    X(TRI, RE_I_PS, VORKAN_RACHIDE_A("RetIlPsoas"), VORKAN_RAC_PRESENTE(u"Retrazioni Ileo-Psoas", "JChB_RetrIlPs"), VORKAN_RAC_P_PRESENTE(106, "retrazioniIleoPsoas")) \
    X(MAN, LASEGUE, VORKAN_RACHIDE_B("Lasegue"), rachide::Manovra(u"Lasègue", u"JChB_LasegueNegativo", u"JChB_LaseguePosBil", u"JChB_LaseguePosDx", u"JChB_LaseguePosSx"), stampa::Codici(107, rachide::kLasegue)) \
    X(MAN, WASSERM, VORKAN_RACHIDE_A("Wasserman"), rachide::Manovra(u"Wasserman", u"JChB_WassermanNegativo", u"JChB_WassermanPosBil", u"JChB_WassermanPosDx", u"JChB_WassermanPosSx"), stampa::Codici(108, rachide::kWasserman)) \
    X(TRI, DOR_CUR, VORKAN_RACHIDE_A("DorsoCurvo"), rachide::Caselle(u"Dorso curvo", {u"JChB_DorsoCurvoNegativa", u"JChB_DorsoCurvoPositiva"}, {2, 1}, {u"Negativa", u"Positiva"}), stampa::Tri(109, u"dorsoCurvoPositivo", u"dorsoCurvoNegativo")) \
    X(RIT, RI_L_PE, VORKAN_RACHIDE_A("RitLomPelv"), rachide::Caselle(u"Ritmo lombo pelvico", {u"JChB_RitLomPelNormale", u"JChB_RitLomPelLorImm", u"JChB_RitLomPelDolEse"}, {1, 2, 3}, {u"Normale", u"Lordosi immodificata", u"Dolore all'esecuzione"}), stampa::Codici(110, rachide::kRitmo)) \
    X(VAL, VAL_CLF, VORKAN_RACHIDE_A("ValCliFunRac"), rachide::Caselle(u"Valutazione clinico funzionale del rachide", {u"JChB_ValCliFunRacNegativa", u"JChB_ValCliFunRacPositiva"}, {1, 2}, {u"Negativa", u"Positiva"}), stampa::Codici(111, rachide::kValutazione)) \
    X(SMA, CON_RAC, VORKAN_RACHIDE_B("Sap123Rc"), rachide::Sap(u"R.C.", u"JChB_DisMinRcSap1", u"JChB_DisMinRcSap2", u"JChB_DisMinRcSap3"), stampa::Testo(112, u"rachideCervicaleSap")) \
    X(SMA, CON_RAD, VORKAN_RACHIDE_B("Sap123Rd"), rachide::Sap(u"R.D.", u"JChB_DisMinRdSap1", u"JChB_DisMinRdSap2", u"JChB_DisMinRdSap3"), stampa::Testo(113, u"rachideDorsaleSap")) \
    X(SMA, CON_RAL, VORKAN_RACHIDE_B("Sap123Rl"), rachide::Sap(u"R.L.", u"JChB_DisMinRlSap1", u"JChB_DisMinRlSap2", u"JChB_DisMinRlSap3"), stampa::Testo(114, u"rachideLombareSap")) \
    X(T255, GIUDIZ1, VORKAN_RACHIDE_A("Guidizio1"), rachide::Testo(u"MLE_Giudizio1", nullptr, 100), stampa::Testo(115, u"giudizio1")) \
    X(T255, GIUDIZ2, VORKAN_RACHIDE_A("Guidizio2"), rachide::Testo(u"MLE_Giudizio2", nullptr, 100), stampa::Testo(116, u"giudizio2")) \
    X(MEM, NOTE, VORKAN_RACHIDE_B("Note"), rachide::Testo(u"MLE_Note", u"Note", 0), stampa::Testo(118, u"note"))
// clang-format on

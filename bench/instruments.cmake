# Benchmarks of the drug-test readers' import against raw pugixml, base64 and QDir, and of the
# audiometers', spirometers' and ECG pick-ups against QDir, in the same run.
find_package(pugixml REQUIRED)
vorkan_benchmark(strumenti LINK vorkan_instruments pugixml::pugixml Qt6::Widgets)
vorkan_benchmark(audiometri LINK vorkan_instruments)
vorkan_benchmark(ecgspiro LINK vorkan_instruments Qt6::Widgets)
# The ECG report from pictures, filled and converted by the office layer, against a raw soffice run.
vorkan_benchmark(ecgimmagini LINK vorkan_documents_output_office Qt6::Gui)
# The scan window's PDF of 50 A4 pages at 300 dpi against a raw QPdfWriter.
vorkan_benchmark(scansione LINK vorkan_instruments Qt6::Gui)

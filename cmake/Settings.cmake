# Settings of the build. The program reads no configuration file: these
# values are compiled in and can be changed with -D at configure time.

set(TALVO_UPDATE_SERVER_URL "https://www.talvo.ch" CACHE STRING
    "Address of the update server, without a path; talvo_version.jsn is read from its root")
set(TALVO_HELP_URL_D "https://www.talvo.ch/help/talvo_d.pdf" CACHE STRING
    "Address of the German help document")
set(TALVO_HELP_URL_I "https://www.talvo.ch/help/talvo_i.pdf" CACHE STRING
    "Address of the Italian help document")
set(TALVO_FORMS_FOLDER "forms" CACHE STRING
    "Folder of the form pictures; a relative path is taken from the program's folder")

# Build-time settings shared by the three plug-ins.
set (QUORVANE_MAKER_WEB_ADDRESS "www.quorvane.com" CACHE STRING
     "The maker's web address, painted in every editor's footer and named in every help text")
set (QUORVANE_MAKER_WEB_HOST "www.quorvane.com" CACHE STRING
     "Host of the maker's web site: the manuals and the VST3 vendor web address")
set (QUORVANE_DONATION_HOST "ko-fi.com" CACHE STRING
     "Host of the maker's donation page")
set (QUORVANE_VENDOR_EMAIL "info@quorvane.com" CACHE STRING
     "Vendor e-mail address in the VST3 factory information")

set (QUORVANE_AAX_SDK_PATH "" CACHE PATH
     "AAX SDK folder; when set on a platform that supports AAX, Mireth and Sovany build as AAX")
set (QUORVANE_MIRETH_AAX_IDENTIFIER "com.quorvane.mireth" CACHE STRING "Mireth's AAX effect identifier")
set (QUORVANE_SOVANY_AAX_IDENTIFIER "com.quorvane.sovany" CACHE STRING "Sovany's AAX effect identifier")

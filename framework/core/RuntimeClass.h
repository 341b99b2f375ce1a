// SPDX-License-Identifier: MIT
#pragma once
// Classes the document template creates by name: a static description with a factory.
#include "CCmdTarget.h"

// Lets an object be made through a static description that holds a class name and a factory
// function. One macro declares the description and factory in the class body, another defines them
// in a single source file, and the description's address then stands for the class.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CCmdTarget* (*m_pfnCreateObject)();
    CCmdTarget* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

// Members that follow this in the class body are public until another access specifier.
#define DECLARE_DYNCREATE(theClass)                                                                    \
public:                                                                                                \
    static const CRuntimeClass class##theClass;                                                        \
    static CCmdTarget* CreateObject();

#define IMPLEMENT_DYNCREATE(theClass)                                                                  \
    CCmdTarget* theClass::CreateObject() { return new theClass; }                                      \
    const CRuntimeClass theClass::class##theClass = {#theClass, &theClass::CreateObject};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)
